#include "tarkistus/ryhmat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

std::vector<std::size_t> ristiriitaiset(const Ryhmatulos& tulos) {
  std::vector<std::size_t> yhteydet;
  for (const auto& r : tulos.ristiriidat) yhteydet.push_back(r.yhteys);
  return yhteydet;
}

TEST(TarkistaRyhmat, YhtapitavatJaRistiriitaisetRyhmat) {
  struct Tapaus {
    const char* nimi;
    std::size_t yksikoita;
    std::vector<Yhteys> yhteydet;
    std::size_t ryhmia;
    std::vector<std::size_t> ristiriidat;
  };
  // Units 0 C, 1 F, 2 K, 3 R in the temperature cases.
  const std::vector<Tapaus> tapaukset = {
      {"ei saantoja", 0, {}, 0, {}},
      {"lampotilat kehassa",
       4,
       {{0, 1, 1.8, 32},
        {0, 2, 1, 273.15},
        {2, 1, 1.8, -459.67},
        {2, 3, 1.8, 0},
        {1, 3, 1, 459.67}},
       1,
       {}},
      {"kolmio jossa suora saanto poikkeaa", 3, {{0, 1, 3, 0}, {1, 2, 1, 0}, {0, 2, 2, 0}}, 1, {2}},
      {"lisays poikkeaa", 3, {{0, 1, 2, 1}, {1, 2, 1, 0}, {0, 2, 2, 1.5}}, 1, {2}},
      // The forest reaches unit 1 from the root 0 against its rule, which
      // has an addend: x1 = (x0 - 1) / 2, so x2 = 1.5 * x0 - 1.5 as the last
      // rule says.
      {"lisays kaannettyna juuresta", 3, {{1, 0, 2, 1}, {1, 2, 3, 0}, {0, 2, 1.5, -1.5}}, 1, {}},
      // Units 0 m, 1 cm, 2 mm: the line that closed the cycle is reported,
      // wherever the wrong rule stands in it.
      {"vaara rivi viimeisena", 3, {{0, 1, 100, 0}, {1, 2, 10, 0}, {0, 2, 100, 0}}, 1, {2}},
      {"vaara rivi ensimmaisena", 3, {{0, 2, 100, 0}, {0, 1, 100, 0}, {1, 2, 10, 0}}, 1, {2}},
      {"erilliset ryhmat", 6, {{0, 1, 2, 0}, {2, 3, 2, 0}, {4, 5, 2, 0}, {3, 2, 0.5, 0}}, 3, {}},
      {"yksi ristiriita kummassakin ryhmassa",
       6,
       {{0, 1, 2, 0}, {1, 2, 2, 0}, {0, 2, 5, 0}, {3, 4, 1, 1}, {4, 5, 1, 1}, {3, 5, 1, 3}},
       2,
       {2, 5}},
      // Each addend is rounded; what is left of 0.7 - 0.7 is noise, not a
      // contradiction with the rule that has no addend.
      {"pyoristyskohina lisayksissa",
       3,
       {{0, 1, 10, 0.7}, {1, 2, 0.1, -0.07}, {0, 2, 1, 0}},
       1,
       {}},
      {"kerroin toleranssin sisalla",
       3,
       {{0, 1, 3, 0}, {1, 2, 1, 0}, {0, 2, 3 * (1 + 1e-10), 0}},
       1,
       {}},
      {"kerroin yli toleranssin",
       3,
       {{0, 1, 3, 0}, {1, 2, 1, 0}, {0, 2, 3 * (1 + 1e-8), 0}},
       1,
       {2}},
      {"lisays yli toleranssin",
       3,
       {{0, 1, 1, 100}, {1, 2, 1, 0}, {0, 2, 1, 100 * (1 + 1e-8)}},
       1,
       {2}},
  };
  for (const auto& t : tapaukset) {
    const Ryhmatulos tulos = tarkista_ryhmat(t.yksikoita, t.yhteydet);
    EXPECT_EQ(tulos.ryhmia, t.ryhmia) << t.nimi;
    EXPECT_EQ(ristiriitaiset(tulos), t.ristiriidat) << t.nimi;
  }
}

TEST(TarkistaRyhmat, RistiriidanReittiJaSenSaanto) {
  // 0 -> 1 by 3, 0 -> 2 by 2 plus 1, and the tested rule, the last, from
  // unit 1 to unit 2 by 2 against the forest's route 1 -> 0 -> 2.
  const Ryhmatulos tulos = tarkista_ryhmat(3, {{0, 1, 3, 0}, {0, 2, 2, 1}, {1, 2, 2, 0}});
  ASSERT_EQ(tulos.ristiriidat.size(), 1u);
  const Ristiriita& r = tulos.ristiriidat[0];
  EXPECT_EQ(r.yhteys, 2u);
  EXPECT_DOUBLE_EQ(r.kerroin, 2.0 / 3);
  EXPECT_DOUBLE_EQ(r.lisays, 1);
  EXPECT_EQ(r.reitti.yksikot, (std::vector<std::uint32_t>{1, 0, 2}));
  EXPECT_EQ(r.reitti.yhteydet, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(r.reitti.katko, 0u);
}

// Rings whose closing rule, given last, disagrees: the route between its
// ends runs the whole ring through rules that all come before it, and is
// cut to the twelve steps nearest its ends.
TEST(TarkistaRyhmat, PitkaReittiLyhennetaan) {
  struct Tapaus {
    const char* nimi;
    std::vector<Yhteys> yhteydet;
    double kerroin, lisays;
    std::size_t katko;
    std::vector<std::uint32_t> yksikot;
    std::vector<std::size_t> reitin_yhteydet;
  };
  // 40 units as two arms from unit 0, 1 .. 20 and 39 .. 21, closed from 20
  // (the root plus 20) to 21 (the root minus 19): the steps are shared
  // between the arms.
  std::vector<Yhteys> kaksi_vartta;
  for (std::uint32_t i = 0; i < 20; ++i) kaksi_vartta.push_back({i, i + 1, 1, 1});
  kaksi_vartta.push_back({0, 39, 1, -1});
  for (std::uint32_t i = 39; i > 21; --i) kaksi_vartta.push_back({i, i - 1, 1, -1});
  kaksi_vartta.push_back({20, 21, 1, 0});
  // A chain of 20 units closed back to its first, an ancestor of the other
  // end: the walk from the deep end takes every step kept, and the gap comes
  // last, before the first unit.
  std::vector<Yhteys> ketju;
  for (std::uint32_t i = 0; i < 19; ++i) ketju.push_back({i, i + 1, 2, 0});
  ketju.push_back({19, 0, 1, 0});
  const std::vector<Tapaus> tapaukset = {
      {"kaksi vartta",
       kaksi_vartta,
       1,
       -39,
       8,
       {20, 19, 18, 17, 16, 15, 14, 13, 26, 25, 24, 23, 22, 21},
       {19, 18, 17, 16, 15, 14, 13, 34, 35, 36, 37, 38}},
      {"ketju alkuunsa",
       ketju,
       1.0 / (1 << 19),
       0,
       13,
       {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 0},
       {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7}},
  };
  for (const auto& t : tapaukset) {
    const Ryhmatulos tulos = tarkista_ryhmat(40, t.yhteydet);
    ASSERT_EQ(tulos.ristiriidat.size(), 1u) << t.nimi;
    const Ristiriita& r = tulos.ristiriidat[0];
    EXPECT_EQ(r.yhteys, t.yhteydet.size() - 1) << t.nimi;
    EXPECT_EQ(r.kerroin, t.kerroin) << t.nimi;
    EXPECT_EQ(r.lisays, t.lisays) << t.nimi;
    EXPECT_EQ(r.reitti.katko, t.katko) << t.nimi;
    EXPECT_EQ(r.reitti.yksikot, t.yksikot) << t.nimi;
    EXPECT_EQ(r.reitti.yhteydet, t.reitin_yhteydet) << t.nimi;
  }
}

// Unit u is c[u] * x + d[u] of one quantity x, and every pair of units has
// the rule that follows, rounded: nothing to report, until one rule changes.
// A group whose units lie further apart than a double's range is told once,
// from its unit of the smallest factor to that of the largest, whichever
// way its rules run; a group within range, however long, is not.
TEST(TarkistaRyhmat, ArvoalueenYlittavatRyhmat) {
  struct Tapaus {
    const char* nimi;
    std::size_t yksikoita;
    std::vector<Yhteys> yhteydet;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ylivuodot;
  };
  std::vector<Yhteys> pitka;
  for (std::uint32_t u = 0; u < 300; ++u)
    pitka.push_back({u, u + 1, u % 2 == 0 ? 1e300 : 1e-300, 0});
  const std::vector<Tapaus> tapaukset = {
      {"ketju yli", 3, {{1, 0, 1e300, 0}, {0, 2, 1e300, 0}}, {{1, 2}}},
      {"ketju toisin pain", 3, {{0, 1, 1e-300, 0}, {1, 2, 1e-300, 0}}, {{2, 0}}},
      {"rajalla", 3, {{0, 1, 1e154, 0}, {1, 2, 1e154, 0}}, {}},
      {"edestakainen pitka ketju", 301, pitka, {}},
      {"kaksi ryhmaa, toinen yli", 5, {{0, 1, 2, 0}, {2, 3, 1e200, 0}, {3, 4, 1e200, 0}}, {{2, 4}}},
      {"negatiivinen kerroin", 3, {{0, 1, -1e300, 0}, {1, 2, 1e300, 0}}, {{0, 2}}},
  };
  for (const Tapaus& t : tapaukset) {
    const Ryhmatulos tulos = tarkista_ryhmat(t.yksikoita, t.yhteydet);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> saadut;
    for (const Ylivuoto& y : tulos.ylivuodot) saadut.emplace_back(y.lahto, y.tulos);
    EXPECT_EQ(saadut, t.ylivuodot) << t.nimi;
  }
}

TEST(TarkistaRyhmat, TaydellinenVerkko) {
  const std::uint32_t n = 200;
  std::mt19937 arpa(99);
  std::uniform_real_distribution<double> kertoimet(0.001, 1000);
  std::uniform_real_distribution<double> lisaykset(-500, 500);
  std::vector<double> c(n);
  std::vector<double> d(n);
  for (std::uint32_t u = 0; u < n; ++u) {
    c[u] = kertoimet(arpa);
    d[u] = lisaykset(arpa);
  }
  std::vector<Yhteys> yhteydet;
  for (std::uint32_t i = 0; i < n; ++i) {
    for (std::uint32_t j = i + 1; j < n; ++j) {
      const double k = c[j] / c[i];
      yhteydet.push_back({i, j, k, d[j] - k * d[i]});
    }
  }
  EXPECT_TRUE(tarkista_ryhmat(n, yhteydet).ristiriidat.empty());
  const std::size_t muutettu = yhteydet.size() - 7;
  yhteydet[muutettu].kerroin *= 1.001;
  const Ryhmatulos tulos = tarkista_ryhmat(n, yhteydet);
  EXPECT_EQ(ristiriitaiset(tulos), std::vector<std::size_t>{muutettu});
}

}  // namespace
