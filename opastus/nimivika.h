#ifndef MUUNNOS_OPASTUS_NIMIVIKA_H
#define MUUNNOS_OPASTUS_NIMIVIKA_H

// Why a string is not a unit name, told so that a user sees what to change,
// and the name it was most likely meant as. A unit name is one or more
// letters a–z, A–Z, optionally followed by one final 2 or 3. This is the
// one explainer of a bad name: muunnos's hints and every mode of the
// checker take their reason from it, so both programs say the same for the
// same name.
//
// The reason names the name and its first character that no unit name can
// have there, by kind:
//   an empty name: that it is missing or empty;
//   a digit other than a final 2 or 3, or a name that begins with one:
//     the rule of a unit name;
//   a sign, an ASCII one or a typeset one that stands for letters
//     ("/", "°", "²", "µ", "℃"): that it does not belong in the name, and an
//     abbreviation's Finnish ending ("km:ä") as the ending;
//   any other character (ä, ö, å, a blank, a control): that it is no letter
//     a–z or A–Z, by its code point where it would show as nothing or as a
//     blank, or as a byte where it is no UTF-8 character.

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/saantokanta.h"

// Whose name it is: a rule line's target or source, or a name of a request
// or of the checker's command line.
enum class Nimenrooli { tulos, lahto, pyynto };

struct Nimivika {
  // The byte of the name where it goes wrong; 0 for an empty name.
  std::size_t kohta = 0;
  std::string syy;
  // The name meant, empty for none: tarkoitettu_yksikko() of the rule base
  // where one is given, otherwise the name with a and o for ä, ö and å where
  // that is a unit name. None for a name too long to show in full.
  std::string ehdotus;
  // The checker's sentence: the reason, and the name meant as a question.
  std::string viesti;
};

// REQUIRES: nimi fails Saantokanta::onko_yksikko(); a unit name throws
// std::invalid_argument.
Nimivika selita_nimi(Nimenrooli rooli, std::string_view nimi,
                     const Saantokanta* kanta = nullptr);

// The unit of kanta that nimi, a name the base lacks, is read as by
// muunnos's hints: another letter case, without a sign ("°C": C, "km/h":
// kmh), the name people expect, a base form; empty for none.
std::string tarkoitettu_yksikko(const Saantokanta& kanta, std::string_view nimi);

#endif
