#include "rules/saantokanta.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "rules/reittihaku.h"
#include "rules/saantorivi.h"
#include "util/teksti.h"

namespace {

// The storage of the search state that every conversion reuses. The rule
// base is for one thread; a call from another one stops here instead of
// racing on the state.
Saantokanta::Reittihaku::Tyotila& yhteinen_tyotila() {
  static Saantokanta::Reittihaku::Tyotila tyotila;
  static const std::thread::id saie = std::this_thread::get_id();
  assert(std::this_thread::get_id() == saie && "rule base used from a second thread");
  return tyotila;
}

// Whether the position that lower_bound() found for avain holds that name:
// the first entry not before the name is the name itself unless the name
// comes before it, which the order tells from the first bytes of the two.
template <class Kartta, class Kohta>
[[gnu::always_inline]] inline bool loytyi(const Kartta& kartta, Kohta kohta,
                                          const Nimijarjestys::Avain& avain) {
  return kohta != kartta.end() && !Nimijarjestys()(avain, kohta->first);
}

}  // namespace

Saantokanta::EEiReittia::EEiReittia(const std::string& lahtoyksikko,
                                    const std::string& tulosyksikko)
    : lahtoyksikko(lahtoyksikko), tulosyksikko(tulosyksikko) {}

bool Saantokanta::lisaa_saanto(std::string_view lahto, std::string_view tulos, double kerroin,
                               double lisays) {
  return tallenna_saanto(lahto, tulos, kerroin, lisays, Nimet::arvioidut).tallennettu();
}

// This and tallenna_kaanteinen() are defined before their one caller,
// tallenna_saanto(), which every rule of a database goes through, and always
// inlined there (a plain inline member is a weak symbol that the compiler may
// still call out of line): no call and no registers saved for them per rule.
[[gnu::always_inline]] inline Saantokanta::Hylkays Saantokanta::hylkayksen_syy(
    std::string_view lahto, std::string_view tulos, double kerroin, Nimet nimet) {
  if (nimet == Nimet::arvioitavat) {
    if (!onko_yksikko(tulos)) return Hylkays::tulos_ei_yksikko;
    if (!onko_yksikko(lahto)) return Hylkays::lahto_ei_yksikko;
  }
  if (kerroin == 0) return Hylkays::nollakerroin;
  // A factor below about 5.6e-309 in magnitude has an infinite inverse, which
  // would turn every answer through the opposite direction into NaN.
  if (!std::isfinite(1 / kerroin)) return Hylkays::kaanteinen_ei_aarellinen;
  if (lahto == tulos) return Hylkays::sama_yksikko;
  return Hylkays::ei_hylatty;
}

// Storing the inverse directly is what storing it as a rule of its own would
// do: that would find this direction in place and store no inverse of its
// own. Only a zero factor, the inverse of an infinite one, is left out: the
// inverse of a factor near the largest double has no finite inverse itself,
// yet it must be stored for the rule to work both ways. The keys are the
// forward rule's, built once for both directions.
[[gnu::always_inline]] inline bool Saantokanta::tallenna_kaanteinen(
    const Nimijarjestys::Avain& lahdon_avain, const Nimijarjestys::Avain& tuloksen_avain,
    const Saanto& saanto) {
  const std::string_view lahto = lahdon_avain.nimi;
  const std::string_view tulos = tuloksen_avain.nimi;
  auto vastakkainen = saannot.lower_bound(tuloksen_avain);
  const bool uusi_yksikko = !loytyi(saannot, vastakkainen, tuloksen_avain);
  Saantokartta::iterator paikka;
  if (!uusi_yksikko) {
    paikka = vastakkainen->second.lower_bound(lahdon_avain);
    if (loytyi(vastakkainen->second, paikka, lahdon_avain)) return false;
  }
  const Saanto kaanteinen = saanto.kaanteissaanto();
  if (kaanteinen.hae_kerroin() == 0) return false;
  if (uusi_yksikko) {
    vastakkainen = saannot.emplace_hint(vastakkainen, tulos, Saantokartta());
    paikka = vastakkainen->second.end();
  }
  vastakkainen->second.emplace_hint(paikka, lahto, kaanteinen);
  return true;
}

Saantokanta::Tallennus Saantokanta::tallenna_saanto(std::string_view lahto, std::string_view tulos,
                                                    double kerroin, double lisays, Nimet nimet) {
  Tallennus tehty;
  tehty.hylkays = hylkayksen_syy(lahto, tulos, kerroin, nimet);
  if (!tehty.tallennettu()) return tehty;
  const Saanto saanto(kerroin, lisays);
  // The position lower_bound() finds is the hint for an insertion, which
  // then costs no second search; a name is copied only into a new node.
  const Nimijarjestys::Avain lahdon_avain(lahto);
  auto lahdon = saannot.lower_bound(lahdon_avain);
  if (!loytyi(saannot, lahdon, lahdon_avain)) {
    lahdon = saannot.emplace_hint(lahdon, lahto, Saantokartta());
  }
  Saantokartta& kartta = lahdon->second;
  const Nimijarjestys::Avain tuloksen_avain(tulos);
  const auto paikka = kartta.lower_bound(tuloksen_avain);
  tehty.korvasi = loytyi(kartta, paikka, tuloksen_avain);
  if (tehty.korvasi) {
    paikka->second = saanto;
  } else {
    kartta.emplace_hint(paikka, tulos, saanto);
  }
  tehty.kaanteinen = tallenna_kaanteinen(lahdon_avain, tuloksen_avain, saanto);
  return tehty;
}

bool Saantokanta::onko_yksikko(std::string_view yksikko) {
  return !yksikko.empty() && yksikon_loppu(yksikko, 0) == yksikko.size();
}

// Out of line, so that the frame of the lines the scanner reads, nearly
// every line of a database, holds no second reading to set up.
[[gnu::noinline]] bool Saantokanta::jasentele_saanto_virrasta(std::string_view rivi) {
  const Saantorivi jasennys = jasentele_saantorivi_virrasta(rivi);
  if (jasennys.virhe != Rivivirhe::ei_virhetta) return false;
  return tallenna_saanto(jasennys.lahto, jasennys.tulos, jasennys.kerroin, jasennys.lisays,
                         Nimet::arvioitavat)
      .tallennettu();
}

// The grammar is jasentele_saantorivi()'s; the names are judged only after
// the whole line has been read. Whichever reading takes the line, its rule
// is stored straight from views into it.
bool Saantokanta::jasentele_saanto(std::string_view rivi) {
  Saantorivin_osat osat;
  if (!skannaa_saantorivi(rivi, osat)) return jasentele_saanto_virrasta(rivi);
  const Nimet nimet = osat.nimet_yksikoita ? Nimet::arvioidut : Nimet::arvioitavat;
  return tallenna_saanto(osat.lahto, osat.tulos, osat.kerroin, osat.lisays, nimet).tallennettu();
}

bool Saantokanta::etsi_reitti(const std::string& tulos, std::set<std::string>& kaydyt_yksikot,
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

double Saantokanta::muunna(const std::string& lahto, const std::string& tulos, double arvo) const {
  // The same search as etsi_reitti(), with a state that points into the rule
  // base: no name is copied, and each step of the route already holds its
  // rule, so the walk below needs no lookup.
  Reittihaku haku(*this, yhteinen_tyotila());
  if (!haku.etsi(lahto, tulos)) throw EEiReittia(lahto, tulos);
  const std::vector<Reittihaku::Askel>& reitti = haku.hae_reitti();
  auto lahtoiter = reitti.cbegin();
  for (auto tulositer = lahtoiter + 1; tulositer != reitti.cend(); lahtoiter = tulositer++) {
    // The rule from the unit at lahtoiter to the unit at tulositer exists:
    // the entry the search stepped through is in that unit's rule map and is
    // keyed by the next unit's name.
    assert(lahtoiter->seuraava != lahtoiter->yksikko->second.end() &&
           lahtoiter->seuraava->first == tulositer->yksikko->first);
    arvo = lahtoiter->seuraava->second.laske_arvo(arvo);
  }
  return arvo;
}

std::vector<std::string> Saantokanta::saavutettavat(const std::string& lahto) const {
  std::vector<std::string> yksikot;
  for (auto& [yksikko, arvo] : muunna_kaikkiin(lahto, 0)) yksikot.push_back(std::move(yksikko));
  return yksikot;
}

std::vector<std::pair<std::string, double>> Saantokanta::muunna_kaikkiin(const std::string& lahto,
                                                                         double arvo) const {
  // A search for a target no route reaches (the empty name is never a unit)
  // marks every unit reachable from lahto before it gives up. Units reached
  // only through a rule stored one way are not among the values: muunna()
  // reaches no unit without an entry of its own.
  Reittihaku haku(*this);
  haku.etsi(lahto, std::string_view());
  std::vector<std::pair<std::string, double>> arvot = haku.hae_arvot(arvo);
  if (!arvot.empty()) arvot.erase(arvot.begin());  // lahto itself, marked first
  std::sort(arvot.begin(), arvot.end(),
            [](const auto& eka, const auto& toka) { return eka.first < toka.first; });
  return arvot;
}

std::optional<std::vector<Saantokanta::Askel>> Saantokanta::hae_reitti(
    const std::string& lahto, const std::string& tulos) const {
  Reittihaku haku(*this);
  if (!haku.etsi(lahto, tulos)) return std::nullopt;
  const std::vector<Reittihaku::Askel>& reitti = haku.hae_reitti();
  std::vector<Askel> askeleet;
  for (std::size_t i = 0; i + 1 < reitti.size(); ++i) {
    const Reittihaku::Askel& askel = reitti[i];
    askeleet.push_back({askel.yksikko->first, askel.seuraava->first, askel.seuraava->second});
  }
  return askeleet;
}

bool Saantokanta::onko_kannassa(std::string_view yksikko) const {
  return saannot.find(Nimijarjestys::Avain(yksikko)) != saannot.end();
}

std::vector<std::string> Saantokanta::hae_nimet_alkaen(std::string_view alku) const {
  std::vector<std::string> nimet;
  for (auto it = saannot.lower_bound(Nimijarjestys::Avain(alku));
       it != saannot.end() && alkaa(std::string_view(it->first), 0, alku); ++it) {
    nimet.push_back(it->first);
  }
  return nimet;
}

std::vector<std::pair<std::string, Saanto>> Saantokanta::hae_naapurit(
    std::string_view yksikko) const {
  const auto kartta = saannot.find(Nimijarjestys::Avain(yksikko));
  if (kartta == saannot.end()) return {};
  return {kartta->second.begin(), kartta->second.end()};
}

std::optional<Saanto> Saantokanta::hae_saanto(std::string_view lahto,
                                              std::string_view tulos) const {
  const auto kartta = saannot.find(Nimijarjestys::Avain(lahto));
  if (kartta == saannot.end()) return std::nullopt;
  const auto saanto = kartta->second.find(Nimijarjestys::Avain(tulos));
  if (saanto == kartta->second.end()) return std::nullopt;
  return saanto->second;
}

std::pair<std::string_view, std::string_view> Saantokanta::tallennetut_nimet(
    std::string_view lahto, std::string_view tulos) const {
  const auto kartta = saannot.find(Nimijarjestys::Avain(lahto));
  assert(kartta != saannot.end());
  const auto saanto = kartta->second.find(Nimijarjestys::Avain(tulos));
  assert(saanto != kartta->second.end());
  return {kartta->first, saanto->first};
}
