#ifndef MUUNNOS_TARKISTUS_KOODIT_H
#define MUUNNOS_TARKISTUS_KOODIT_H

// The kinds of finding of the database checker, each with a code that never
// changes meaning ("MT101"), shown after the message and in the JSON report,
// so that a user can look a finding up in the manual page and a tool can
// tell one kind from another whatever the wording. The hundreds give the
// severity: 1 an error, 2 a warning, 3 a note. A code is never reused for
// another kind; a kind that goes away leaves its code unused.

#include <string>
#include <string_view>

enum class Vakavuus { virhe, varoitus, huomautus };

// The values are the codes' numbers.
enum class Koodi {
  kielioppi = 101,          // the line does not fit "T = k * S + a" or "T = S"
  desimaalipilkku = 102,    // a decimal comma in a number
  virheellinen_luku = 103,  // a number that is malformed or out of range
  lukusana = 104,           // inf, nan or a hexadecimal number
  tavujarjestysmerkki = 105,
  yksikon_nimi = 106,  // a name that is not a unit name, or none
  lisays_ilman_kerrointa = 107,
  kerroin_ei_kelpaa = 108,  // zero, or its inverse is not finite
  sama_yksikko = 109,
  kaksi_kertomerkkia = 110,
  toisto = 201,             // a line repeats an earlier rule
  korvaus = 202,            // a line replaces an earlier rule
  vastasuunta = 203,        // the opposite direction's rule is no inverse
  ryhman_ristiriita = 204,  // the rest of the group says otherwise
  reitin_ylivuoto = 205,    // a route's factor leaves the range of a double
  crlf = 301,               // the line ends are CRLF, which loads alike
  latin1 = 302,             // the bytes are Latin-1, not UTF-8
};

Vakavuus vakavuus(Koodi koodi);

// "MT" and the number: "MT101".
std::string tunnus(Koodi koodi);

// The word of the severity as the findings show it: "virhe", "varoitus",
// "huomautus".
std::string_view vakavuuden_nimi(Vakavuus vakavuus);

#endif
