#ifndef MUUNNOS_FRONT_TAYDENNYS_H
#define MUUNNOS_FRONT_TAYDENNYS_H

// Tab completion of unit names at the prompt. Only the two unit positions of
// a request complete, never the number; the number is read as the request
// parser reads it, so "5km" is the number 5 and the start of a unit name. A
// unique name completes with a blank after it; several names complete to
// their common start, and the next Tab lists them in the rule base's order.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/saantokanta.h"
#include "util/riviedi.h"

// Where the unit name that ends at the cursor begins in ennen, the text
// before the cursor; std::string_view::npos when the cursor is not in a
// unit position (in or before the number, after the second unit name, or in
// a line that does not begin with a number).
std::size_t yksikon_alku(std::string_view ennen);

// What one Tab does to the line: it remembers the line that its last Tab
// left, to tell a second Tab from a first.
class Taydentaja {
 public:
  explicit Taydentaja(const Saantokanta& kanta) : kanta(kanta) {}

  // The completion for a Tab with ennen before the cursor.
  Taydennys taydenna(std::string_view ennen);

 private:
  const Saantokanta& kanta;
  std::string tabin_jalkeen;  // the text before the cursor after the last Tab
  bool tab_painettu = false;
};

#endif
