#ifndef MUUNNOS_TARKISTUS_HAVAINTO_H
#define MUUNNOS_TARKISTUS_HAVAINTO_H

// One diagnostic of the database checker and its written form: the heading
// "TIEDOSTO:RIVI: virhe|varoitus: message", the line as it was read, and a
// caret under the byte where the trouble is. Written to a terminal, the
// message and the line are in caret notation.

#include <cstddef>
#include <ostream>
#include <string>

enum class Vakavuus { virhe, varoitus };

struct Havainto {
  std::size_t rivinumero = 0;
  Vakavuus vakavuus = Vakavuus::virhe;
  std::string viesti;
  // The line exactly as read, untrimmed, and the offset of the caret in it.
  std::string rivi;
  std::size_t kohta = 0;
};

// The line that puts a caret under byte kohta of rivi. Tabs before it are
// kept, so that the caret lines up whatever the tab stops; the continuation
// bytes of UTF-8 characters take no column.
std::string osoitinrivi(const std::string& rivi, std::size_t kohta);

// The diagnostic as three lines, the last two indented by two blanks; for a
// terminal (paatteelle) the file's path, the message and the line in caret
// notation.
std::string muotoile_havainto(const std::string& tiedosto, const Havainto& havainto,
                              bool paatteelle);

// Writes muotoile_havainto() to virta, in caret notation where virta is a
// terminal.
void kirjoita_havainto(std::ostream& virta, const std::string& tiedosto, const Havainto& havainto);

#endif
