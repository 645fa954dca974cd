#include "rules/reittihaku.h"

#include <algorithm>
#include <cassert>

namespace {

// A multiplication whose top bits pick the slot. The names are stored in
// nodes laid out alike, so the addresses differ in their middle bits; the
// product spreads those into the top.
[[gnu::always_inline]] inline std::size_t hajautus(const std::string* avain, int bitit) {
  const auto arvo = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(avain));
  return static_cast<std::size_t>(arvo * 11400714819323198485ULL >> (64 - bitit));
}

// Equality of two stored names, eight bytes at a time as the name order
// reads them: the length and the first word settle most names, which are
// short; a library call per comparison would cost more than that.
[[gnu::always_inline]] inline bool samat(const std::string& eka, const std::string& toka) {
  const std::size_t n = eka.size();
  if (n != toka.size()) return false;
  for (std::size_t i = 0; i == 0 || i < n; i += 8) {
    if (Nimijarjestys::sana(eka.data() + i, n - i) != Nimijarjestys::sana(toka.data() + i, n - i)) {
      return false;
    }
  }
  return true;
}

// 1024 slots, 8 KiB: most searches in a database of real units mark fewer
// than 512 units.
constexpr int kAlkubitit = 10;

}  // namespace

void Reittihaku::Tyotila::Merkinnat::tyhjenna() {
  for (const std::uint32_t kohta : kaytetyt) paikat[kohta] = nullptr;
  kaytetyt.clear();
}

// Inline in the search loop, which calls it for every new neighbour.
[[gnu::always_inline]] inline bool Reittihaku::Tyotila::Merkinnat::lisaa(const std::string* avain) {
  if (2 * (kaytetyt.size() + 1) > paikat.size()) kasvata();
  const std::size_t maski = paikat.size() - 1;
  std::size_t kohta = hajautus(avain, bitit);
  while (paikat[kohta] != nullptr) {
    if (paikat[kohta] == avain) return false;
    kohta = (kohta + 1) & maski;
  }
  paikat[kohta] = avain;
  kaytetyt.push_back(static_cast<std::uint32_t>(kohta));
  return true;
}

void Reittihaku::Tyotila::Merkinnat::kasvata() {
  std::vector<const std::string*> vanhat(
      paikat.empty() ? std::size_t{1} << kAlkubitit : 2 * paikat.size(), nullptr);
  vanhat.swap(paikat);
  bitit = paikat.size() == (std::size_t{1} << kAlkubitit) ? kAlkubitit : bitit + 1;
  const std::size_t maski = paikat.size() - 1;
  for (std::uint32_t& kaytetty : kaytetyt) {
    const std::string* avain = vanhat[kaytetty];
    std::size_t kohta = hajautus(avain, bitit);
    while (paikat[kohta] != nullptr) kohta = (kohta + 1) & maski;
    paikat[kohta] = avain;
    kaytetty = static_cast<std::uint32_t>(kohta);
  }
}

std::vector<std::string> Reittihaku::Tyotila::Merkinnat::nimet() const {
  std::vector<std::string> tulos;
  for (const std::uint32_t kohta : kaytetyt) tulos.push_back(*paikat[kohta]);
  return tulos;
}

std::vector<std::string> Reittihaku::hae_kaydyt() const {
  std::vector<std::string> tulos = tila.merkinnat.nimet();
  // A dead end is listed once for every rule that led to it.
  std::vector<std::string> umpikujat;
  for (const std::string* nimi : tila.umpikujat) umpikujat.push_back(*nimi);
  std::sort(umpikujat.begin(), umpikujat.end());
  umpikujat.erase(std::unique(umpikujat.begin(), umpikujat.end()), umpikujat.end());
  tulos.insert(tulos.end(), umpikujat.begin(), umpikujat.end());
  return tulos;
}

bool Reittihaku::etsi(std::string_view lahto, std::string_view tulos) {
  std::vector<Askel>& reitti = tila.reitti;
  reitti.clear();
  reitti.reserve(64);
  tila.merkinnat.tyhjenna();
  tila.umpikujat.clear();
  const auto alku = saannot.find(lahto);
  if (alku == saannot.end()) return false;
  tila.merkinnat.lisaa(&alku->first);
  if (alku->first == tulos) {
    reitti.push_back({&*alku, alku->second.end(), 0});
    return true;
  }
  // A target without an entry of its own is never reached, but the search
  // still runs to its end, marking what it marks.
  const auto kohde = saannot.find(tulos);
  reitti.push_back({&*alku, alku->second.begin(), alku->second.size()});
  if (seuraa(kohde == saannot.end() ? nullptr : &*kohde)) return true;
  reitti.clear();
  return false;
}

// Moves the top of the route to its next entry, or takes the top off the
// route when it has none left; then the unit below continues with its next
// entry.
void Reittihaku::ohita() {
  std::vector<Askel>& reitti = tila.reitti;
  while (!reitti.empty()) {
    Askel& nykyinen = reitti.back();
    if (--nykyinen.jaljella != 0) {
      ++nykyinen.seuraava;
      return;
    }
    reitti.pop_back();
  }
}

// The loop of the depth-first search over an explicit stack: a route can be
// as long as the rule base has units, far deeper than the call stack allows.
// The top of the stack is the unit being expanded; its position is the next
// entry of its rule map to try, and stays on the entry it descended through
// until that branch is given up.
bool Reittihaku::seuraa(const Saantokanta::Saannot::value_type* kohde) {
  std::vector<Askel>& reitti = tila.reitti;
  while (!reitti.empty()) {
    Askel& nykyinen = reitti.back();
    const std::string& naapuri = nykyinen.seuraava->first;
    // The unit just before on the route is marked; in a tree it is the only
    // marked neighbour, and recognising it spares a lookup.
    if (reitti.size() >= 2 && samat(naapuri, reitti[reitti.size() - 2].yksikko->first)) {
      ohita();
      continue;
    }
    const auto naapurin = saannot.find(Nimijarjestys::Avain(naapuri));
    if (naapurin == saannot.end()) {
      // Reached only through a rule stored one way; a dead end that stays
      // marked.
      tila.umpikujat.push_back(&naapuri);
      ohita();
      continue;
    }
    if (!tila.merkinnat.lisaa(&naapurin->first)) {
      ohita();
      continue;
    }
    if (&*naapurin == kohde) {
      reitti.push_back({&*naapurin, naapurin->second.end(), 0});
      return true;
    }
    // Every unit that is a key has at least one rule, so the new top has an
    // entry to try.
    assert(!naapurin->second.empty());
    reitti.push_back({&*naapurin, naapurin->second.begin(), naapurin->second.size()});
  }
  return false;
}
