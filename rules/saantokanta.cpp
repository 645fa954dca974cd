#include "rules/saantokanta.h"

#include <cassert>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "rules/saantorivi.h"

namespace {

bool onko_kirjain(char merkki) {
  return std::isalpha(static_cast<unsigned char>(merkki)) != 0;
}

}  // namespace

Saantokanta::EEiReittia::EEiReittia(const std::string& lahtoyksikko,
                                    const std::string& tulosyksikko)
    : lahtoyksikko(lahtoyksikko), tulosyksikko(tulosyksikko) {}

bool Saantokanta::lisaa_saanto(const std::string& lahto, const std::string& tulos,
                               double kerroin, double lisays) {
  if (hylkayksen_syy(lahto, tulos, kerroin) != Hylkays::ei_hylatty) return false;
  return tallenna_saanto(lahto, tulos, kerroin, lisays);
}

// The computed inverse is refused only for a zero factor, the inverse of an
// infinite one: the inverse of a factor near the largest double has no finite
// inverse of its own, yet it must be stored for the rule to work both ways.
bool Saantokanta::tallenna_saanto(const std::string& lahto, const std::string& tulos,
                                  double kerroin, double lisays) {
  if (kerroin == 0) return false;
  if (lahto == tulos) return false;
  const Saanto saanto(kerroin, lisays);
  saannot[lahto][tulos] = saanto;
  const auto vastakkainen = saannot.find(tulos);
  if (vastakkainen == saannot.end() || vastakkainen->second.count(lahto) == 0) {
    const Saanto kaanteinen = saanto.kaanteissaanto();
    tallenna_saanto(tulos, lahto, kaanteinen.hae_kerroin(), kaanteinen.hae_lisays());
  }
  return true;
}

Saantokanta::Hylkays Saantokanta::hylkayksen_syy(const std::string& lahto,
                                                 const std::string& tulos, double kerroin) {
  if (kerroin == 0) return Hylkays::nollakerroin;
  // A factor below about 5.6e-309 in magnitude has an infinite inverse, which
  // would turn every answer through the opposite direction into NaN.
  if (!std::isfinite(1 / kerroin)) return Hylkays::kaanteinen_ei_aarellinen;
  if (lahto == tulos) return Hylkays::sama_yksikko;
  return Hylkays::ei_hylatty;
}

bool Saantokanta::onko_yksikko(const std::string& yksikko) {
  if (yksikko.empty()) return false;
  std::string::size_type kohta = 0;
  while (kohta < yksikko.size() && onko_kirjain(yksikko[kohta])) ++kohta;
  if (kohta == yksikko.size()) return true;
  if (kohta == 0) return false;
  const char viimeinen = yksikko[kohta];
  return kohta + 1 == yksikko.size() && (viimeinen == '2' || viimeinen == '3');
}

// The grammar is jasentele_saantorivi()'s; the names are judged only after
// the whole line has been read.
bool Saantokanta::jasentele_saanto(const std::string& rivi) {
  const Saantorivi jasennys = jasentele_saantorivi(rivi);
  if (jasennys.virhe != Rivivirhe::ei_virhetta) return false;
  if (!onko_yksikko(jasennys.tulos) || !onko_yksikko(jasennys.lahto)) return false;
  return lisaa_saanto(jasennys.lahto, jasennys.tulos, jasennys.kerroin, jasennys.lisays);
}

bool Saantokanta::etsi_reitti(const std::string& tulos,
                              std::set<std::string>& kaydyt_yksikot,
                              std::deque<std::string>& reitti) const {
  assert(!kaydyt_yksikot.empty() && !reitti.empty());
  // An explicit stack of the rule maps being walked, one per unit on the
  // route after the first: the route can be as long as the database has units,
  // far deeper than the call stack allows.
  using Kohta = std::pair<Saantokartta::const_iterator, Saantokartta::const_iterator>;
  const auto alku = saannot.find(reitti.back());
  if (alku == saannot.end()) return false;
  if (reitti.back() == tulos) return true;
  std::vector<Kohta> pino{{alku->second.begin(), alku->second.end()}};
  while (!pino.empty()) {
    Kohta& kohta = pino.back();
    if (kohta.first == kohta.second) {
      pino.pop_back();
      if (!pino.empty()) reitti.pop_back();
      continue;
    }
    const std::string& naapuri = (kohta.first++)->first;
    if (!kaydyt_yksikot.insert(naapuri).second) continue;
    reitti.push_back(naapuri);
    const auto naapurin_saannot = saannot.find(naapuri);
    if (naapurin_saannot == saannot.end()) {
      reitti.pop_back();
      continue;
    }
    if (naapuri == tulos) return true;
    pino.emplace_back(naapurin_saannot->second.begin(), naapurin_saannot->second.end());
  }
  return false;
}

double Saantokanta::muunna(const std::string& lahto, const std::string& tulos,
                           double arvo) const {
  std::set<std::string> kaydyt_yksikot;
  std::deque<std::string> reitti;
  kaydyt_yksikot.insert(lahto);
  reitti.push_front(lahto);
  if (!etsi_reitti(tulos, kaydyt_yksikot, reitti)) throw EEiReittia(lahto, tulos);
  auto lahtoiter = reitti.cbegin();
  for (auto tulositer = lahtoiter + 1; tulositer != reitti.cend(); lahtoiter = tulositer++) {
    assert(saannot.find(*lahtoiter)->second.find(*tulositer) !=
           saannot.find(*lahtoiter)->second.end());
    arvo = saannot.find(*lahtoiter)->second.find(*tulositer)->second.laske_arvo(arvo);
  }
  return arvo;
}
