#include "tarkistus/reittinakyma.h"

#include <cassert>
#include <vector>

#include "rules/reittihaku.h"
#include "tarkistus/muotoilu.h"
#include "util/luku.h"

namespace {

using Reitti = std::vector<Reittihaku::Askel>;

// Every stored rule has a line it came from, given or inverted.
std::string kuvaa_lahde(const Kirjanpito& kirjanpito, const std::string& a, const std::string& b) {
  const auto alkupera = kirjanpito.hae_alkupera(a, b);
  assert(alkupera);
  const std::string rivi = std::to_string(alkupera->rivinumero);
  return alkupera->kaanteinen ? "käänteinen rivistä " + rivi : "rivi " + rivi;
}

// A value as muunnos writes its answers.
std::string arvona(double arvo) {
  char teksti[kLuvunPituus];
  return std::string(teksti, kirjoita_luku(teksti, arvo));
}

void kirjoita_otsikko(std::ostream& virta, const Reitti& reitti) {
  virta << "reitti " << reitti.front().yksikko->first;
  for (std::size_t i = 1; i < reitti.size(); ++i) virta << " → " << reitti[i].yksikko->first;
  virta << " (" << muotoile_maara(reitti.size() - 1, "askel", "askelta") << ")\n";
}

// The step from a unit of the route to the next, along the rule the search
// went through; returns the value of 1 lahto after it.
double kirjoita_askel(std::ostream& virta, const Kirjanpito& kirjanpito, const std::string& lahto,
                      const Reittihaku::Askel& askel, double arvo) {
  const std::string& a = askel.yksikko->first;
  const std::string& b = askel.seuraava->first;
  const Saanto& saanto = askel.seuraava->second;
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
  Reittihaku haku(kirjanpito.hae_kanta().hae_saannot());
  if (!haku.etsi(lahto, tulos)) return false;
  const Reitti& reitti = haku.hae_reitti();
  kirjoita_otsikko(virta, reitti);
  // Step by step with the rules of the route, as muunna() goes along it; the
  // last unit has no step of its own.
  double arvo = 1;
  for (std::size_t i = 0; i + 1 < reitti.size(); ++i) {
    arvo = kirjoita_askel(virta, kirjanpito, lahto, reitti[i], arvo);
  }
  virta << "1 " << lahto << " = " << arvona(arvo) << ' ' << tulos << '\n';
  return true;
}
