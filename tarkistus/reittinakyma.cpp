/*
 * Looks up the route between two units and writes it as text or JSON. hae_reittinakyma() walks the
 * rule base's route once, carrying a value that starts at 1 and storing each step's rule, source
 * line and running value in a Reittinakyma. Both writers read only that structure, so neither
 * searches again and both show the same numbers.
 */
#include "tarkistus/reittinakyma.h"

#include <cassert>

#include "tarkistus/muotoilu.h"

namespace {

std::string kuvaa_lahde(const Alkupera& alkupera) {
  const std::string rivi = std::to_string(alkupera.rivinumero);
  return alkupera.kaanteinen ? "käänteinen rivistä " + rivi : "rivi " + rivi;
}

// Built from the stored rule's own factor and addend, so an inverted step shows the turned-round
// rule, not the text of the line that kuvaa_lahde() names.
std::string saantona(const Reittiaskel& askel) {
  return muotoile_saanto(askel.lahto, askel.tulos, askel.saanto.hae_kerroin(),
                         askel.saanto.hae_lisays());
}

void kirjoita_otsikko(std::ostream& virta, const Reittinakyma& reitti) {
  virta << "reitti " << reitti.lahto;
  for (const Reittiaskel& askel : reitti.askeleet) virta << " → " << askel.tulos;
  virta << " (" << muotoile_maara(reitti.askeleet.size(), "askel", "askelta") << ")\n";
}

}  // namespace

std::optional<Reittinakyma> hae_reittinakyma(const Kirjanpito& kirjanpito, const std::string& lahto,
                                             const std::string& tulos) {
  const auto reitti = kirjanpito.hae_kanta().hae_reitti(lahto, tulos);
  if (!reitti) return std::nullopt;
  Reittinakyma nakyma{lahto, tulos, {}, 1};
  // Step by step with the rules of the route, as muunna() goes along it.
  for (const Saantokanta::Askel& askel : *reitti) {
    // Every stored rule has a line it came from, given or inverted.
    const auto alkupera = kirjanpito.hae_alkupera(askel.lahto, askel.tulos);
    assert(alkupera);
    // Must come before the push below, which stores the value after this step. With C = (F - 32) /
    // 1.8 and K = C + 273.15, 1 F becomes -17.2222 and then 255.928.
    nakyma.arvo = askel.saanto.laske_arvo(nakyma.arvo);
    nakyma.askeleet.push_back({askel.lahto, askel.tulos, askel.saanto, *alkupera, nakyma.arvo});
  }
  return nakyma;
}

void kirjoita_reitti(std::ostream& virta, const Reittinakyma& reitti) {
  kirjoita_otsikko(virta, reitti);
  for (const Reittiaskel& askel : reitti.askeleet) {
    virta << "  " << askel.lahto << " → " << askel.tulos << ": " << saantona(askel) << " ("
          << kuvaa_lahde(askel.alkupera) << "); 1 " << reitti.lahto << " = " << arvona(askel.arvo)
          << ' ' << askel.tulos << '\n';
  }
  // Taken from the route and not from its last step, so a route without steps still ends with "1 p
  // = 1 p".
  virta << "1 " << reitti.lahto << " = " << arvona(reitti.arvo) << ' ' << reitti.tulos << '\n';
}

Json reitti_jsonina(const Reittinakyma& reitti) {
  Json askeleet = Json::array();
  for (const Reittiaskel& askel : reitti.askeleet) {
    Json olio;
    olio["from"] = askel.lahto;
    olio["to"] = askel.tulos;
    olio["rule"] = saantona(askel);
    olio["line"] = askel.alkupera.rivinumero;
    olio["inverse"] = askel.alkupera.kaanteinen;
    olio["value"] = askel.arvo;
    olio["answer"] = arvona(askel.arvo);
    askeleet.push_back(std::move(olio));
  }
  Json tulos;
  tulos["from"] = reitti.lahto;
  tulos["to"] = reitti.tulos;
  tulos["steps"] = std::move(askeleet);
  tulos["value"] = reitti.arvo;
  tulos["answer"] = arvona(reitti.arvo);
  return tulos;
}
