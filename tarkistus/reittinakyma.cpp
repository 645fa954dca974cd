#include "tarkistus/reittinakyma.h"

#include <cassert>
#include <optional>
#include <vector>

#include "tarkistus/muotoilu.h"

namespace {

using Reitti = std::vector<Saantokanta::Askel>;

// Every stored rule has a line it came from, given or inverted.
std::string kuvaa_lahde(const Kirjanpito& kirjanpito, const std::string& a, const std::string& b) {
  const auto alkupera = kirjanpito.hae_alkupera(a, b);
  assert(alkupera);
  const std::string rivi = std::to_string(alkupera->rivinumero);
  return alkupera->kaanteinen ? "käänteinen rivistä " + rivi : "rivi " + rivi;
}

void kirjoita_otsikko(std::ostream& virta, const std::string& lahto, const Reitti& reitti) {
  virta << "reitti " << lahto;
  for (const Saantokanta::Askel& askel : reitti) virta << " → " << askel.tulos;
  virta << " (" << muotoile_maara(reitti.size(), "askel", "askelta") << ")\n";
}

// The step from a unit of the route to the next, along the rule the search
// went through; returns the value of 1 lahto after it.
double kirjoita_askel(std::ostream& virta, const Kirjanpito& kirjanpito, const std::string& lahto,
                      const Saantokanta::Askel& askel, double arvo) {
  const std::string& a = askel.lahto;
  const std::string& b = askel.tulos;
  const Saanto& saanto = askel.saanto;
  arvo = saanto.laske_arvo(arvo);
  virta << "  " << a << " → " << b << ": "
        << muotoile_saanto(a, b, saanto.hae_kerroin(), saanto.hae_lisays()) << " ("
        << kuvaa_lahde(kirjanpito, a, b) << "); 1 " << lahto << " = " << arvona(arvo) << ' ' << b
        << '\n';
  return arvo;
}

}  // namespace

bool kirjoita_reitti(std::ostream& virta, const Kirjanpito& kirjanpito, const std::string& lahto,
                     const std::string& tulos) {
  const std::optional<Reitti> reitti = kirjanpito.hae_kanta().hae_reitti(lahto, tulos);
  if (!reitti) return false;
  kirjoita_otsikko(virta, lahto, *reitti);
  // Step by step with the rules of the route, as muunna() goes along it.
  double arvo = 1;
  for (const Saantokanta::Askel& askel : *reitti) {
    arvo = kirjoita_askel(virta, kirjanpito, lahto, askel, arvo);
  }
  virta << "1 " << lahto << " = " << arvona(arvo) << ' ' << tulos << '\n';
  return true;
}
