#include "tarkistus/ryhmat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "tarkistus/liitokset.h"

namespace {

constexpr std::uint32_t kEiYksikkoa = std::numeric_limits<std::uint32_t>::max();
// Steps kept at each end of a shortened route. The cap keeps the report of
// every rule bounded, so that the whole check stays linear.
constexpr std::size_t kReitinPaa = 6;

// A unit's value as a linear function of its root's, kerroin * juuri +
// lisays, and the largest magnitude of the addends summed into lisays, in
// this unit: the scale of the rounding error that lisays carries.
struct Lauseke {
  long double kerroin = 1;
  long double lisays = 0;
  long double suuruus = 0;
};

// The rules at each unit, in the order given, as (neighbour, rule) pairs.
struct Naapurusto {
  std::vector<std::size_t> alut;
  std::vector<std::pair<std::uint32_t, std::size_t>> naapurit;
};

struct Puu {
  std::vector<Lauseke> lausekkeet;
  // Each unit's root.
  std::vector<std::uint32_t> juuret;
  std::vector<std::uint32_t> vanhemmat;
  std::vector<std::size_t> vanhempien_yhteydet;
  std::vector<std::size_t> syvyydet;
  std::vector<char> puussa;
  std::size_t ryhmia = 0;
};

// The rules in the order given, each taken into the forest when it joins two
// units that the rules before it have not joined: a rule left out closes a
// cycle of rules that all come before it.
std::vector<char> metsan_yhteydet(std::size_t yksikoita, const std::vector<Yhteys>& yhteydet) {
  Liitokset liitokset(yksikoita);
  std::vector<char> puussa(yhteydet.size(), 0);
  for (std::size_t i = 0; i < yhteydet.size(); ++i) {
    puussa[i] = liitokset.liita(yhteydet[i].lahto, yhteydet[i].tulos);
  }
  return puussa;
}

// The forest's rules at each unit, in the order given.
Naapurusto rakenna_naapurusto(std::size_t yksikoita, const std::vector<Yhteys>& yhteydet,
                              const std::vector<char>& puussa) {
  Naapurusto naapurusto;
  naapurusto.alut.assign(yksikoita + 1, 0);
  for (std::size_t i = 0; i < yhteydet.size(); ++i) {
    if (!puussa[i]) continue;
    ++naapurusto.alut[yhteydet[i].lahto + 1];
    ++naapurusto.alut[yhteydet[i].tulos + 1];
  }
  for (std::size_t i = 0; i < yksikoita; ++i) naapurusto.alut[i + 1] += naapurusto.alut[i];
  std::vector<std::size_t> paikat(naapurusto.alut.begin(), naapurusto.alut.end() - 1);
  naapurusto.naapurit.resize(naapurusto.alut.back());
  for (std::size_t i = 0; i < yhteydet.size(); ++i) {
    if (!puussa[i]) continue;
    naapurusto.naapurit[paikat[yhteydet[i].lahto]++] = {yhteydet[i].tulos, i};
    naapurusto.naapurit[paikat[yhteydet[i].tulos]++] = {yhteydet[i].lahto, i};
  }
  return naapurusto;
}

// The function of the unit at the far end of rule y, reached from the unit
// whose function is tunnettu.
Lauseke seuraava(const Lauseke& tunnettu, const Yhteys& y, bool eteenpain) {
  const long double k = y.kerroin;
  const long double a = y.lisays;
  if (eteenpain) {
    return {k * tunnettu.kerroin, k * tunnettu.lisays + a,
            std::fabs(k) * tunnettu.suuruus + std::fabs(a)};
  }
  return {tunnettu.kerroin / k, (tunnettu.lisays - a) / k,
          (tunnettu.suuruus + std::fabs(a)) / std::fabs(k)};
}

void kasvata_puu(Puu& puu, const Naapurusto& naapurusto, const std::vector<Yhteys>& yhteydet,
                 std::uint32_t juuri) {
  // Only the forest's rules are walked, so the order of the walk does not
  // matter: it gives every unit its one route to the root.
  std::vector<std::uint32_t> jono{juuri};
  puu.lausekkeet[juuri] = Lauseke{};
  puu.vanhemmat[juuri] = juuri;
  for (std::size_t i = 0; i < jono.size(); ++i) {
    const std::uint32_t u = jono[i];
    puu.juuret[u] = juuri;
    for (std::size_t j = naapurusto.alut[u]; j < naapurusto.alut[u + 1]; ++j) {
      const auto [v, yhteys] = naapurusto.naapurit[j];
      if (puu.vanhemmat[v] != kEiYksikkoa) continue;
      puu.vanhemmat[v] = u;
      puu.vanhempien_yhteydet[v] = yhteys;
      puu.syvyydet[v] = puu.syvyydet[u] + 1;
      puu.lausekkeet[v] =
          seuraava(puu.lausekkeet[u], yhteydet[yhteys], yhteydet[yhteys].lahto == u);
      jono.push_back(v);
    }
  }
}

Puu rakenna_puu(std::size_t yksikoita, const std::vector<Yhteys>& yhteydet) {
  Puu puu;
  puu.puussa = metsan_yhteydet(yksikoita, yhteydet);
  const Naapurusto naapurusto = rakenna_naapurusto(yksikoita, yhteydet, puu.puussa);
  puu.lausekkeet.resize(yksikoita);
  puu.vanhemmat.assign(yksikoita, kEiYksikkoa);
  puu.juuret.assign(yksikoita, kEiYksikkoa);
  puu.vanhempien_yhteydet.assign(yksikoita, 0);
  puu.syvyydet.assign(yksikoita, 0);
  for (std::uint32_t u = 0; u < yksikoita; ++u) {
    if (puu.vanhemmat[u] != kEiYksikkoa) continue;
    kasvata_puu(puu, naapurusto, yhteydet, u);
    ++puu.ryhmia;
  }
  return puu;
}

bool lahella(long double x, long double y, long double mittakaava) {
  return std::fabs(x - y) <= kRyhmatoleranssi * mittakaava;
}

// Walks up from both ends of the rule towards their common ancestor, the
// deeper end first, so that neither passes it, and stops early once twelve
// steps are taken. An end far deeper than the other takes all of them.
Reitti puureitti(const Puu& puu, std::uint32_t lahto, std::uint32_t tulos) {
  Reitti alku{{lahto}, {}, 0};
  Reitti loppu{{tulos}, {}, 0};
  std::uint32_t a = lahto;
  std::uint32_t b = tulos;
  while (a != b && alku.yhteydet.size() + loppu.yhteydet.size() < 2 * kReitinPaa) {
    const bool syvempi_alku = puu.syvyydet[a] >= puu.syvyydet[b];
    Reitti& puoli = syvempi_alku ? alku : loppu;
    std::uint32_t& kohta = syvempi_alku ? a : b;
    puoli.yhteydet.push_back(puu.vanhempien_yhteydet[kohta]);
    kohta = puu.vanhemmat[kohta];
    puoli.yksikot.push_back(kohta);
  }
  if (a == b)
    loppu.yksikot.pop_back();
  else
    alku.katko = alku.yksikot.size();
  alku.yksikot.insert(alku.yksikot.end(), loppu.yksikot.rbegin(), loppu.yksikot.rend());
  alku.yhteydet.insert(alku.yhteydet.end(), loppu.yhteydet.rbegin(), loppu.yhteydet.rend());
  return alku;
}

// The rule that the forest's route gives from y.lahto to y.tulos, when y
// disagrees with it.
std::optional<Ristiriita> vertaa_puuhun(const Puu& puu, const Yhteys& y, std::size_t indeksi) {
  const Lauseke& s = puu.lausekkeet[y.lahto];
  const Lauseke& t = puu.lausekkeet[y.tulos];
  const long double k = t.kerroin / s.kerroin;
  const long double a = t.lisays - k * s.lisays;
  const long double suuruus = t.suuruus + std::fabs(k) * s.suuruus;
  if (!std::isfinite(k) || !std::isfinite(a) || !std::isfinite(suuruus)) return std::nullopt;
  const long double kk = std::max(std::fabs(k), std::fabs(static_cast<long double>(y.kerroin)));
  const long double ka =
      std::max({suuruus, std::fabs(a), std::fabs(static_cast<long double>(y.lisays))});
  const bool kerroin_eroaa = !lahella(k, y.kerroin, kk);
  const bool lisays_eroaa = !lahella(a, y.lisays, ka);
  if (!kerroin_eroaa && !lisays_eroaa) return std::nullopt;
  return Ristiriita{indeksi, k, a, kerroin_eroaa, lisays_eroaa, puureitti(puu, y.lahto, y.tulos)};
}

// For each group, the units with the smallest and the largest factor against
// the root; where the one is more than the largest double times the other, a
// conversion between them leaves the range.
std::vector<Ylivuoto> ylivuodot(const Puu& puu) {
  const std::size_t yksikoita = puu.lausekkeet.size();
  std::vector<std::uint32_t> pienin(yksikoita, kEiYksikkoa);
  std::vector<std::uint32_t> suurin(yksikoita, kEiYksikkoa);
  const auto suuruus = [&puu](std::uint32_t u) { return std::fabs(puu.lausekkeet[u].kerroin); };
  for (std::uint32_t u = 0; u < yksikoita; ++u) {
    const std::uint32_t r = puu.juuret[u];
    if (pienin[r] == kEiYksikkoa || suuruus(u) < suuruus(pienin[r])) pienin[r] = u;
    if (suurin[r] == kEiYksikkoa || suuruus(u) > suuruus(suurin[r])) suurin[r] = u;
  }
  std::vector<Ylivuoto> tulos;
  const long double raja = std::numeric_limits<double>::max();
  for (std::uint32_t r = 0; r < yksikoita; ++r) {
    if (puu.juuret[r] != r) continue;
    const long double kerroin =
        puu.lausekkeet[suurin[r]].kerroin / puu.lausekkeet[pienin[r]].kerroin;
    if (!std::isfinite(kerroin) || std::fabs(kerroin) <= raja) continue;
    tulos.push_back({pienin[r], suurin[r]});
  }
  return tulos;
}

}  // namespace

Ryhmatulos tarkista_ryhmat(std::size_t yksikoita, const std::vector<Yhteys>& yhteydet) {
  const Puu puu = rakenna_puu(yksikoita, yhteydet);
  Ryhmatulos tulos;
  tulos.ryhmia = puu.ryhmia;
  for (std::size_t i = 0; i < yhteydet.size(); ++i) {
    if (puu.puussa[i]) continue;
    if (auto ristiriita = vertaa_puuhun(puu, yhteydet[i], i)) {
      tulos.ristiriidat.push_back(std::move(*ristiriita));
    }
  }
  tulos.ylivuodot = ylivuodot(puu);
  return tulos;
}
