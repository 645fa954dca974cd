#include "rules/reittihaku.h"

#include <algorithm>
#include <cassert>

namespace {

// The search's lookup key. In libc++ it is Nimijarjestys::Avain under a
// type of this file alone: the tree's lookup instantiated over a type
// without linkage outside this file is local to it and called from one
// place, so that clang inlines libc++'s comparator wrapper
// (__map_value_compare, which carries the inline name comparison) into the
// lower_bound loop. libstdc++'s _M_lower_bound has the comparison inline
// already, and there the search shares the rule base's lookup.
#ifdef _LIBCPP_VERSION
struct Haettava : Nimijarjestys::Avain {
  [[gnu::always_inline]] explicit Haettava(std::string_view nimi) : Avain(nimi) {}
};
#else
using Haettava = Nimijarjestys::Avain;
#endif

// The entry of a stored name in the rule base: lower_bound() and one test
// of equality, where find() would end with one more comparison by the
// order.
template <class Kartta>
[[gnu::always_inline]] inline typename Kartta::const_iterator etsi_yksikko(
    const Kartta& saannot, const std::string& nimi) {
  const auto kohta = saannot.lower_bound(Haettava(nimi));
  return kohta != saannot.end() && Nimijarjestys::samat(kohta->first, nimi) ? kohta : saannot.end();
}

// A buffer larger than this is given back after the search: a route of a
// million units takes 16 MiB, which would otherwise stay for the rest of
// the run. A rule base's own search state stays far smaller.
constexpr std::size_t kSuuri = std::size_t{1} << 20;

template <class T>
void vapauta_jos_suuri(std::vector<T>& puskuri) {
  if (puskuri.capacity() * sizeof(T) > kSuuri) std::vector<T>().swap(puskuri);
}

}  // namespace

Saantokanta::Reittihaku::Reittihaku(const Saantokanta& kanta) : saannot(kanta.saannot), tila(oma) {
  oma.listataan = true;
}

void Saantokanta::Reittihaku::Tyotila::Merkinnat::tyhjenna(std::size_t raja) {
  for (const std::uint32_t sana : asetetut) bitit[sana] = 0;
  asetetut.clear();
  const std::size_t sanoja = (raja + 63) / 64;
  if (bitit.size() < sanoja) bitit.resize(sanoja, 0);
}

// Inline in the search loop, which calls it for every new neighbour.
[[gnu::always_inline]] inline bool Saantokanta::Reittihaku::Tyotila::Merkinnat::lisaa(
    std::size_t numero) {
  std::uint64_t& sana = bitit[numero / 64];
  const std::uint64_t bitti = std::uint64_t{1} << (numero % 64);
  if ((sana & bitti) != 0) return false;
  if (sana == 0) asetetut.push_back(static_cast<std::uint32_t>(numero / 64));
  sana |= bitti;
  return true;
}

void Saantokanta::Reittihaku::Tyotila::vapauta_suuret() {
  // The route's room for every unit is only address space until a route
  // reaches into it; it goes back once a route may have made it memory. A
  // unit on the route is marked, so the words of marks bound the route.
  if (merkinnat.enintaan() * sizeof(Askel) > kSuuri) std::vector<Askel>().swap(reitti);
  vapauta_jos_suuri(kaydyt);
  vapauta_jos_suuri(umpikujat);
}

// The unit is marked from the top of the route, by saanto (nullptr for the
// source unit); a search that lists also records it.
template <bool Listaa>
[[gnu::always_inline]] inline bool Saantokanta::Reittihaku::merkitse(
    const Saantokanta::Saannot::value_type* yksikko, const Saanto* saanto) {
  if (!tila.merkinnat.lisaa(Saantokanta::Saannot::allocator_type::numero(yksikko))) return false;
  if (Listaa) tila.kaydyt.push_back({&yksikko->first, saanto, tila.reitti.size()});
  return true;
}

std::vector<std::string> Saantokanta::Reittihaku::hae_kaydyt() const {
  std::vector<std::string> tulos;
  for (const Tyotila::Merkitty& merkitty : tila.kaydyt) tulos.push_back(*merkitty.nimi);
  // A dead end is listed once for every rule that led to it.
  std::vector<std::string> umpikujat;
  for (const std::string* nimi : tila.umpikujat) umpikujat.push_back(*nimi);
  std::sort(umpikujat.begin(), umpikujat.end());
  umpikujat.erase(std::unique(umpikujat.begin(), umpikujat.end()), umpikujat.end());
  tulos.insert(tulos.end(), umpikujat.begin(), umpikujat.end());
  return tulos;
}

std::vector<std::pair<std::string, double>> Saantokanta::Reittihaku::hae_arvot(double arvo) const {
  std::vector<std::pair<std::string, double>> tulos;
  // The value of the last unit marked at each depth: the predecessor of
  // the next unit one step deeper.
  std::vector<double> syvyydella;
  for (const Tyotila::Merkitty& merkitty : tila.kaydyt) {
    syvyydella.resize(merkitty.syvyys + 1);
    syvyydella[merkitty.syvyys] =
        merkitty.saanto == nullptr ? arvo
                                   : merkitty.saanto->laske_arvo(syvyydella[merkitty.syvyys - 1]);
    tulos.emplace_back(*merkitty.nimi, syvyydella[merkitty.syvyys]);
  }
  return tulos;
}

// Inline in etsi(), so that the choice between the two searches costs one
// branch and no call.
template <bool Listaa>
[[gnu::always_inline]] inline bool Saantokanta::Reittihaku::etsi_alusta(
    const Saantokanta::Saannot::value_type* alku, std::string_view tulos) {
  std::vector<Askel>& reitti = tila.reitti;
  merkitse<Listaa>(alku, nullptr);
  if (alku->first == tulos) {
    reitti.push_back({alku, alku->second.end()});
    return true;
  }
  // A target without an entry of its own is never reached, but the search
  // still runs to its end, marking what it marks.
  const auto kohde = saannot.find(Nimijarjestys::Avain(tulos));
  reitti.push_back({alku, alku->second.begin()});
  if (seuraa<Listaa>(kohde == saannot.end() ? nullptr : &*kohde)) return true;
  reitti.clear();
  return false;
}

bool Saantokanta::Reittihaku::etsi(std::string_view lahto, std::string_view tulos) {
  std::vector<Askel>& reitti = tila.reitti;
  reitti.clear();
  // No unit is on the route twice, so it never holds more units than the
  // rule base: room for all of them, taken at once, is never copied as the
  // route grows, and where it is large the system backs only the part that
  // a route reaches.
  if (reitti.capacity() < saannot.size()) reitti.reserve(saannot.size());
  tila.merkinnat.tyhjenna(Saantokanta::Saannot::allocator_type::raja());
  tila.kaydyt.clear();
  tila.umpikujat.clear();
  const auto alku = saannot.find(Nimijarjestys::Avain(lahto));
  if (alku == saannot.end()) return false;
  return tila.listataan ? etsi_alusta<true>(&*alku, tulos) : etsi_alusta<false>(&*alku, tulos);
}

// The loop of the depth-first search over an explicit stack: a route can be
// as long as the rule base has units, far deeper than the call stack allows.
// The top of the stack is the unit being expanded; its position is the next
// entry of its rule map to try, and stays on the entry it descended through
// until that branch is given up. A search that lists (Listaa) also records
// what it marks and its dead ends; the conversion's does not, and its loop
// has no branch for them.
template <bool Listaa>
bool Saantokanta::Reittihaku::seuraa(const Saantokanta::Saannot::value_type* kohde) {
  std::vector<Askel>& reitti = tila.reitti;
  for (;;) {
    Askel& nykyinen = reitti.back();
    if (nykyinen.seuraava == nykyinen.yksikko->second.end()) {
      reitti.pop_back();
      if (reitti.empty()) return false;
      ++reitti.back().seuraava;
      continue;
    }
    const std::string& naapuri = nykyinen.seuraava->first;
    // The unit just before on the route is marked; in a tree it is the only
    // marked neighbour, and recognising it spares a lookup.
    if (reitti.size() >= 2 &&
        Nimijarjestys::samat(naapuri, reitti[reitti.size() - 2].yksikko->first)) {
      ++nykyinen.seuraava;
      continue;
    }
    const auto naapurin = etsi_yksikko(saannot, naapuri);
    if (naapurin == saannot.end()) {
      // Reached only through a rule stored one way: a dead end.
      if (Listaa) tila.umpikujat.push_back(&naapuri);
      ++nykyinen.seuraava;
      continue;
    }
    if (!merkitse<Listaa>(&*naapurin, &nykyinen.seuraava->second)) {
      ++nykyinen.seuraava;
      continue;
    }
    if (&*naapurin == kohde) {
      reitti.push_back({&*naapurin, naapurin->second.end()});
      return true;
    }
    // Every unit that is a key has at least one rule, so the new top has an
    // entry to try.
    assert(!naapurin->second.empty());
    reitti.push_back({&*naapurin, naapurin->second.begin()});
  }
}
