#ifndef MUUNNOS_TARKISTUS_NIMIVIKA_H
#define MUUNNOS_TARKISTUS_NIMIVIKA_H

// Why a string is not a unit name, told so that a user sees what to change:
// the first character that no unit name can have there and, for a letter
// outside a–z and A–Z, the character itself and the name with ä, ö and å
// written as a and o when that is a unit name. A unit name is one or more
// letters a–z, A–Z, optionally followed by one final 2 or 3.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Whose name it is: a rule line's target or source, or a name given on the
// command line.
enum class Nimenrooli { tulos, lahto, komentorivi };

struct Nimivika {
  // The byte of the name where it goes wrong.
  std::size_t kohta = 0;
  std::string viesti;
};

// For a name with ä, ö or å the message asks whether tarkoitettu_nimi()
// among tunnetut, the units of the database, was meant; without tunnetut (a
// name a rule line defines), whether the name with a and o for them was.
// REQUIRES: nimi is non-empty and fails Saantokanta::onko_yksikko(); a name
// that breaks this throws std::invalid_argument.
Nimivika selita_nimi(Nimenrooli rooli, std::string_view nimi,
                     const std::vector<std::string>* tunnetut = nullptr);

#endif
