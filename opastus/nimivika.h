#ifndef MUUNNOS_OPASTUS_NIMIVIKA_H
#define MUUNNOS_OPASTUS_NIMIVIKA_H

// Why a string is not a unit name, told so that a user sees what to change:
// the first character that no unit name can have there and, for a letter
// outside a–z and A–Z, the character itself and the name with ä, ö and å
// written as a and o when that is a unit name. A unit name is one or more
// letters a–z, A–Z, optionally followed by one final 2 or 3. The checker
// explains every name it refuses here; the name it suggests is the one
// muunnos's hint reads the name as (tarkoitettu_yksikko()).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/saantokanta.h"

// Whose name it is: a rule line's target or source, or a name given on the
// command line.
enum class Nimenrooli { tulos, lahto, komentorivi };

struct Nimivika {
  // The byte of the name where it goes wrong.
  std::size_t kohta = 0;
  std::string viesti;
};

// The message asks whether tarkoitettu_yksikko() of kanta, the database a
// name given on the command line is looked up in, was meant; without kanta
// (a name a rule line defines), whether the name with a and o for ä, ö and
// å was, where that is a unit name.
// REQUIRES: nimi is non-empty and fails Saantokanta::onko_yksikko(); a name
// that breaks this throws std::invalid_argument.
Nimivika selita_nimi(Nimenrooli rooli, std::string_view nimi,
                     const Saantokanta* kanta = nullptr);

// The unit of kanta that nimi, a name the base lacks, is read as by
// muunnos's hints: another letter case, without a sign ("°C": C, "km/h":
// kmh), the name people expect, a base form; empty for none.
std::string tarkoitettu_yksikko(const Saantokanta& kanta, std::string_view nimi);

#endif
