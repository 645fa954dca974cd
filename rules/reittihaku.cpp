#include "rules/reittihaku.h"

#include <algorithm>
#include <cassert>

namespace {

// The first four bytes as one number (read in one load, as the name order
// reads them), the length, and any further bytes FNV-style, then a
// multiplication whose top bits pick the slot: unit names are short, so most
// need no loop at all.
[[gnu::always_inline]] inline std::uint64_t hajautus(const std::string& nimi) {
  std::uint64_t arvo = Nimijarjestys::etuosa_merkkijonosta(nimi) ^ std::uint64_t{nimi.size()} << 32;
  for (std::size_t i = 4; i < nimi.size(); ++i) {
    arvo = (arvo ^ static_cast<unsigned char>(nimi[i])) * 1099511628211ULL;
  }
  return arvo * 11400714819323198485ULL;
}

// Byte equality written out: the names are short, and a library call per
// comparison would cost more than the comparison.
bool samat(std::string_view eka, std::string_view toka) {
  if (eka.size() != toka.size()) return false;
  for (std::size_t i = 0; i < eka.size(); ++i) {
    if (eka[i] != toka[i]) return false;
  }
  return true;
}

// 1024 slots, 8 KiB: clearing them costs less than growing twice, and most
// searches in a database of real units mark fewer than 512 units.
constexpr int kAlkubitit = 10;

}  // namespace

void Reittihaku::Kaydyt::tyhjenna() {
  // A search that visited many units leaves a large table behind; the next
  // one starts small again so that clearing stays cheap.
  if (bitit != kAlkubitit) {
    bitit = kAlkubitit;
    paikat.assign(std::size_t{1} << bitit, nullptr);
  } else {
    std::fill(paikat.begin(), paikat.end(), nullptr);
  }
  maara = 0;
}

bool Reittihaku::Kaydyt::lisaa(const std::string* nimi) {
  if (2 * (maara + 1) > paikat.size()) kasvata();
  const std::size_t maski = paikat.size() - 1;
  std::size_t kohta = static_cast<std::size_t>(hajautus(*nimi) >> (64 - bitit));
  while (paikat[kohta] != nullptr) {
    if (samat(*paikat[kohta], *nimi)) return false;
    kohta = (kohta + 1) & maski;
  }
  paikat[kohta] = nimi;
  ++maara;
  return true;
}

void Reittihaku::Kaydyt::kasvata() {
  std::vector<const std::string*> vanhat(std::size_t{1} << (bitit + 1), nullptr);
  vanhat.swap(paikat);
  ++bitit;
  const std::size_t maski = paikat.size() - 1;
  for (const std::string* nimi : vanhat) {
    if (nimi == nullptr) continue;
    std::size_t kohta = static_cast<std::size_t>(hajautus(*nimi) >> (64 - bitit));
    while (paikat[kohta] != nullptr) kohta = (kohta + 1) & maski;
    paikat[kohta] = nimi;
  }
}

std::vector<std::string> Reittihaku::Kaydyt::nimet() const {
  std::vector<std::string> tulos;
  for (const std::string* nimi : paikat) {
    if (nimi != nullptr) tulos.push_back(*nimi);
  }
  return tulos;
}

std::vector<std::string> Reittihaku::hae_kaydyt() const { return kaydyt.nimet(); }

bool Reittihaku::etsi(std::string_view lahto, std::string_view tulos) {
  reitti.clear();
  reitti.reserve(64);
  kaydyt.tyhjenna();
  const auto alku = saannot.find(lahto);
  if (alku == saannot.end()) return false;
  kaydyt.lisaa(&alku->first);
  if (alku->first == tulos) {
    reitti.push_back({&*alku, alku->second.end(), 0});
    return true;
  }
  reitti.push_back({&*alku, alku->second.begin(), alku->second.size()});
  if (seuraa(tulos)) return true;
  reitti.clear();
  return false;
}

// Moves the top of the route to its next entry, or takes the top off the
// route when it has none left; then the unit below continues with its next
// entry.
void Reittihaku::ohita() {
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
bool Reittihaku::seuraa(std::string_view tulos) {
  while (!reitti.empty()) {
    Askel& nykyinen = reitti.back();
    const std::string& naapuri = nykyinen.seuraava->first;
    // The unit just before on the route is marked; in a tree it is the only
    // marked neighbour, and recognising it spares a lookup in the table.
    const bool edellinen =
        reitti.size() >= 2 && samat(naapuri, reitti[reitti.size() - 2].yksikko->first);
    if (edellinen || !kaydyt.lisaa(&naapuri)) {
      ohita();
      continue;
    }
    const auto naapurin = saannot.find(Nimijarjestys::Avain(naapuri));
    if (naapurin == saannot.end()) {
      // Reached only through a rule stored one way; a dead end that stays
      // marked.
      ohita();
      continue;
    }
    if (samat(naapuri, tulos)) {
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
