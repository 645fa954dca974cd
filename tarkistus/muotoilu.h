#ifndef MUUNNOS_TARKISTUS_MUOTOILU_H
#define MUUNNOS_TARKISTUS_MUOTOILU_H

// Texts of the database checker: factors and addends in the shortest form
// that reads back to the same double, rules written as database lines, counts
// with the noun in the right number. Values of a conversion are written by
// kirjoita_luku(), as muunnos writes them. Nothing here looks at a rule base.

#include <cstddef>
#include <string>

// The shortest decimal text that reads back to exactly x; "-0" keeps its sign.
std::string muotoile_luku(double x);

// The rule from lahto to tulos as a database line would give it,
// "tulos = kerroin * lahto", then " + a" or " - a" unless the addend is zero.
std::string muotoile_saanto(const std::string& lahto, const std::string& tulos, double kerroin,
                            double lisays);

// "1 rivi", "0 riviä", "2 riviä": the count, then yksi for exactly one and
// monta for any other count.
std::string muotoile_maara(std::size_t maara, const char* yksi, const char* monta);

#endif
