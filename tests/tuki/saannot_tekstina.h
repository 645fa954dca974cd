#ifndef MUUNNOS_TESTS_TUKI_SAANNOT_TEKSTINA_H
#define MUUNNOS_TESTS_TUKI_SAANNOT_TEKSTINA_H

// The rules stored in a rule base as one line of text, so that a test can
// compare rule bases, or a rule base with what it should hold, as strings.
// Numbers are written as the shortest text that reads back to the same
// double, so that no difference is hidden by rounding.

#include <string>

class Saantokanta;

// x as the shortest text that reads back to the same double ("-0" keeps its
// sign, infinities are "inf" and "-inf").
std::string luku_tekstina(double x);

// Every stored rule as "source>target factor addend", in map order,
// separated by ", "; empty for an empty rule base.
std::string saannot_tekstina(const Saantokanta& kanta);

#endif
