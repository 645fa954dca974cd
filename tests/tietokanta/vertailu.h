#ifndef MUUNNOS_TESTS_TIETOKANTA_VERTAILU_H
#define MUUNNOS_TESTS_TIETOKANTA_VERTAILU_H

// When two printed answers to the same conversion agree. Both are numbers in
// the %g form (six significant digits); they agree when the texts are equal,
// or when the difference is a rounding tie: the two are adjacent six-digit
// values (one unit apart in the sixth significant digit, same sign) and the
// precise value lies on the midpoint between them, within a relative 1e-12.
// Only such a tie can be printed either way by two correct programs whose
// results differ in the last bits of a double; anything else is a real
// difference.

#include <string>

// True when oma and vertailu agree. tarkka is the precise value of the
// conversion (for instance the reference printed with 17 digits); it is
// looked at only when the texts differ.
bool tasmaavat(const std::string& oma, const std::string& vertailu, double tarkka);

#endif
