#ifndef MUUNNOS_FRONT_TAYDENNYS_H
#define MUUNNOS_FRONT_TAYDENNYS_H

// Tab completion of unit names at the prompt. Only the two unit positions of
// a request complete, never the number; where the cursor stands is read
// from the request parser's record of the text before it
// (rules/pyyntorivi), so "5km" is the number 5 and the start of a unit
// name. A unique name completes with a blank after it; several names
// complete to their common start, and a Tab pressed right after a Tab lists
// them in the rule base's order. In the target position, after a unit of
// the rule base, only the names that opastus/ehdotus gives a request with
// that source (reitilliset_nimet(), found by a fresh search at every Tab)
// are offered, the source itself left out.
//
// A word that begins no name to offer completes nothing; a Tab right after
// a Tab lists the names the hint would offer for it (ehdotukset(), nearest
// first), those with a route to the source in the target position, so that
// the list and the hint under a refused line name the same units.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "paate/taydennin.h"
#include "rules/saantokanta.h"

// Where the unit name that ends at the cursor begins in ennen, the text
// before the cursor; std::string_view::npos when the cursor is not in a
// unit position (in or before the number, after the second unit name, past
// a line feed, or in a line that does not begin with a number).
std::size_t yksikon_alku(std::string_view ennen);

// The names a Tab completes to with ennen before the cursor, in the rule
// base's order: those of the source position or the target position of a
// request that begin with the part typed; none outside the unit positions.
std::vector<std::string> ehdokkaat(const Saantokanta& kanta, std::string_view ennen);

// The completion for a Tab with ennen before the cursor; toinen when the key
// before it was a Tab too, which lists the names.
Taydennys taydenna(const Saantokanta& kanta, std::string_view ennen, bool toinen);

#endif
