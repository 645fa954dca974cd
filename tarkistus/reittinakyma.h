#ifndef MUUNNOS_TARKISTUS_REITTINAKYMA_H
#define MUUNNOS_TARKISTUS_REITTINAKYMA_H

// The route that muunnos takes between two units, shown step by step: each
// step's units, its stored rule and the database line that rule came from,
// and the value of 1 carried along. The route is the rule base's, the one
// muunna() takes, the values come from the rule base's own rules and
// arithmetic and are written by kirjoita_luku(), so the last value is what
// muunnos answers for "1 LAHTO TULOS".

#include <ostream>
#include <string>

#include "tarkistus/kirjanpito.h"

// Writes the route from lahto to tulos. Returns false, writing nothing, when
// the rule base has no route between them.
bool kirjoita_reitti(std::ostream& virta, const Kirjanpito& kirjanpito, const std::string& lahto,
                     const std::string& tulos);

#endif
