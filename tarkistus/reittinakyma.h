#ifndef MUUNNOS_TARKISTUS_REITTINAKYMA_H
#define MUUNNOS_TARKISTUS_REITTINAKYMA_H

// The route that muunnos takes between two units, shown step by step: each
// step's units, its stored rule and the database line that rule came from,
// and the value of 1 carried along. The route is the rule base's, the one
// muunna() takes, the values come from the rule base's own rules and
// arithmetic and are written by kirjoita_luku(), so the last value is what
// muunnos answers for "1 LAHTO TULOS". It is written as text or as JSON.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tarkistus/json.h"
#include "tarkistus/kirjanpito.h"

struct Reittiaskel {
  std::string lahto;
  std::string tulos;
  Saanto saanto;
  // The line the stored rule came from, and whether it is that line's
  // inverse.
  Alkupera alkupera;
  // The value of 1 of the route's first unit after this step.
  double arvo = 1;
};

struct Reittinakyma {
  std::string lahto;
  std::string tulos;
  std::vector<Reittiaskel> askeleet;
  double arvo = 1;
};

// The route from lahto to tulos; none when the rule base has no route
// between them.
std::optional<Reittinakyma> hae_reittinakyma(const Kirjanpito& kirjanpito, const std::string& lahto,
                                             const std::string& tulos);

void kirjoita_reitti(std::ostream& virta, const Reittinakyma& reitti);

// {"from", "to", "steps": [{"from", "to", "rule", "line", "inverse",
// "value", "answer"}], "value", "answer"}: "rule" as a database line,
// "value" the number (null where not finite), "answer" as muunnos writes it.
Json reitti_jsonina(const Reittinakyma& reitti);

#endif
