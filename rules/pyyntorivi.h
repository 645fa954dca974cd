#ifndef MUUNNOS_RULES_PYYNTORIVI_H
#define MUUNNOS_RULES_PYYNTORIVI_H

// The grammar of a request line, "value source-unit target-unit": a number
// at the start of the trimmed line and exactly two unit names after it, read
// up to a line feed. Only the form is looked at, never whether the units
// exist. front/pyynto's jasentele_muunnos() gives the parse as its three
// values; the record here also keeps where each part stands in the line,
// also of a line that is only the start of a request, so that a hint about
// a refused request, below the front end, reads the number as typed, and
// Tab completion the unit position at the cursor, without reading the line
// again.

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/saantokanta.h"

// A part of the line, as offsets into it.
struct Rivinosa {
  std::size_t alku = 0;
  std::size_t loppu = 0;
  bool tyhja() const { return loppu == alku; }
  std::string_view rivista(std::string_view rivi) const {
    return rivi.substr(alku, loppu - alku);
  }
};

// A request line as parsed and, by vastaa_muunnokseen(), answered.
struct Muunnospyynto {
  // The line is a well-formed request; only then do arvo, lahto and tulos
  // hold it.
  bool jasennelty = false;
  // Its value was written on standard output; false after an error line.
  bool vastattu = false;
  // vastaa_muunnokseen() searched for a route between its units and found
  // none, so a hint need not search for that one again.
  bool ei_reittia = false;
  double arvo = 0;
  std::string lahto;
  std::string tulos;
  // The number as typed ("1.50", "+5") and the two words, in the line,
  // kept as far as the line has them: the number wherever one begins the
  // trimmed line (empty where none does), and after it the first two words
  // up to a line feed, of which there are sanoja (0 where there is no
  // number).
  Rivinosa luku;
  Rivinosa lahdon_sana;
  Rivinosa tuloksen_sana;
  std::size_t sanoja = 0;
};

// The parse of rivi by the grammar above, not answered (vastattu false).
Muunnospyynto jasentele_pyynto(std::string_view rivi);

#endif
