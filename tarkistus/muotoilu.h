#ifndef MUUNNOS_TARKISTUS_MUOTOILU_H
#define MUUNNOS_TARKISTUS_MUOTOILU_H

// Texts of the database checker. Numbers come in two forms: a rule meant to
// be copied back into a database (the route display's stored rules) has the
// shortest text that reads back to the same double; a number in a message,
// meant to be read, has the six significant digits of "%g", and more only
// where six would hide the difference from the number it is set against.
// Rules are written as database lines, names and lines in messages are
// quoted as 'nimi', counts carry the noun in the right number. Values of a
// conversion are written by kirjoita_luku(), as muunnos writes them.
// Nothing here looks at a rule base.

#include <cstddef>
#include <string>
#include <string_view>

#include "util/teksti.h"

// The shortest decimal text that reads back to exactly x; "-0" keeps its sign.
std::string muotoile_luku(double x);

// x in "%g" form, six significant digits, or as many more as it takes to
// tell x from verrokki when the two differ (at most the round-trip digits).
std::string muotoile_luettava(double x, double verrokki);
inline std::string muotoile_luettava(double x) { return muotoile_luettava(x, x); }

// A value of a conversion as muunnos writes its answers.
std::string arvona(double arvo);

// A long double in "%g" form, for values beyond the range of a double.
std::string muotoile_pitka(long double x);

// The rule from lahto to tulos as a database line would give it,
// "tulos = kerroin * lahto", then " + a" or " - a" unless the addend is zero,
// with its numbers in the shortest round-trip form.
std::string muotoile_saanto(const std::string& lahto, const std::string& tulos, double kerroin,
                            double lisays);

// The same rule for reading, numbers in "%g" form against the factor and
// addend of the line it is shown beside, and quoted.
std::string muotoile_luettava_saanto(const std::string& lahto, const std::string& tulos,
                                     double kerroin, double lisays, double verrokkikerroin,
                                     double verrokkilisays);

// "1 rivi", "0 riviä", "2 riviä": the count, then yksi for exactly one and
// monta for any other count.
std::string muotoile_maara(std::size_t maara, const char* yksi, const char* monta);

#endif
