#include "tarkistus/reittinakyma.h"

#include <cassert>
#include <deque>
#include <set>

#include "tarkistus/muotoilu.h"

namespace {

using Reitti = std::deque<std::string>;

// Every stored rule has a line it came from, given or inverted.
std::string kuvaa_lahde(const Kirjanpito& kirjanpito, const std::string& a, const std::string& b) {
  const auto alkupera = kirjanpito.hae_alkupera(a, b);
  assert(alkupera);
  const std::string rivi = std::to_string(alkupera->rivinumero);
  return alkupera->kaanteinen ? "käänteinen rivistä " + rivi : "rivi " + rivi;
}

void kirjoita_otsikko(std::ostream& virta, const Reitti& reitti) {
  virta << "reitti " << reitti.front();
  for (std::size_t i = 1; i < reitti.size(); ++i) virta << " → " << reitti[i];
  virta << " (" << muotoile_maara(reitti.size() - 1, "askel", "askelta") << ")\n";
}

// One step from a to b; returns the value of 1 lahto after it.
double kirjoita_askel(std::ostream& virta, const Kirjanpito& kirjanpito, const std::string& lahto,
                      const std::string& a, const std::string& b, double arvo) {
  const Saanto& saanto = kirjanpito.hae_kanta().hae_saannot().at(a).at(b);
  arvo = saanto.laske_arvo(arvo);
  virta << "  " << a << " → " << b << ": "
        << muotoile_saanto(a, b, saanto.hae_kerroin(), saanto.hae_lisays()) << " ("
        << kuvaa_lahde(kirjanpito, a, b) << "); 1 " << lahto << " = " << muotoile_arvo(arvo) << ' '
        << b << '\n';
  return arvo;
}

}  // namespace

bool kirjoita_reitti(std::ostream& virta, const Kirjanpito& kirjanpito, const std::string& lahto,
                     const std::string& tulos) {
  // Seeded exactly as Saantokanta::muunna() seeds its search.
  std::set<std::string> kaydyt_yksikot{lahto};
  Reitti reitti{lahto};
  if (!kirjanpito.hae_kanta().etsi_reitti(tulos, kaydyt_yksikot, reitti)) return false;
  kirjoita_otsikko(virta, reitti);
  // Step by step with the rule base's own rules and arithmetic, as muunna()
  // goes along the same route.
  double arvo = 1;
  for (std::size_t i = 1; i < reitti.size(); ++i) {
    arvo = kirjoita_askel(virta, kirjanpito, lahto, reitti[i - 1], reitti[i], arvo);
  }
  virta << "1 " << lahto << " = " << muotoile_arvo(arvo) << ' ' << tulos << '\n';
  return true;
}
