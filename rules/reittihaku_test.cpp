// The conversion's route search against Saantokanta::etsi_reitti on random
// rule bases: the same answer, the same route, the same marked units.

#include "rules/reittihaku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/saantokanta.h"

namespace {

std::vector<std::string> reitin_nimet(const Reittihaku& haku) {
  std::vector<std::string> nimet;
  for (const auto& askel : haku.hae_reitti()) nimet.push_back(askel.yksikko->first);
  return nimet;
}

// Random names from a few letters, so that many share prefixes, with the
// optional final digit.
std::string arvo_nimi(std::mt19937& arpa) {
  static const std::string kKirjaimet = "AZamz";
  std::string nimi(1 + arpa() % 3, 'a');
  for (char& merkki : nimi) merkki = kKirjaimet[arpa() % kKirjaimet.size()];
  if (arpa() % 4 == 0) nimi += arpa() % 2 ? '2' : '3';
  return nimi;
}

Saantokanta arvo_kanta(std::mt19937& arpa, int saantoja, std::vector<std::string>& nimet) {
  Saantokanta kanta;
  for (int i = 0; i < saantoja; ++i) {
    const std::string lahto = arvo_nimi(arpa);
    const std::string tulos = arvo_nimi(arpa);
    nimet.push_back(lahto);
    nimet.push_back(tulos);
    // An infinite factor stores a rule in its own direction only, which
    // leaves units without an entry of their own.
    const double kerroin = arpa() % 5 == 0 ? std::numeric_limits<double>::infinity()
                                           : static_cast<double>(1 + arpa() % 7);
    kanta.lisaa_saanto(lahto, tulos, kerroin, 0);
  }
  return kanta;
}

TEST(Reittihaku, SamaKuinEtsiReitti) {
  std::mt19937 arpa(4242);
  int loytyi = 0;
  int pitkia = 0;
  for (int kierros = 0; kierros < 2000; ++kierros) {
    std::vector<std::string> nimet = {"q"};  // never in a rule base
    // Now and then a base with hundreds of units, so that the visited table
    // grows during a search.
    const int saantoja = kierros % 50 == 0 ? 400 : static_cast<int>(arpa() % 30);
    const Saantokanta kanta = arvo_kanta(arpa, saantoja, nimet);
    const std::string& lahto = nimet[arpa() % nimet.size()];
    const std::string& tulos = nimet[arpa() % nimet.size()];

    std::set<std::string> kaydyt{lahto};
    std::deque<std::string> reitti{lahto};
    const bool odotettu = kanta.etsi_reitti(tulos, kaydyt, reitti);
    Reittihaku haku(kanta.hae_saannot());
    ASSERT_EQ(haku.etsi(lahto, tulos), odotettu) << lahto << " -> " << tulos;
    if (odotettu) {
      ++loytyi;
      ASSERT_EQ(reitin_nimet(haku), std::vector<std::string>(reitti.begin(), reitti.end()));
      if (reitti.size() > 5) ++pitkia;
    } else {
      ASSERT_TRUE(haku.hae_reitti().empty());
    }
    // A source without rules marks nothing at all; otherwise both searches
    // mark the same units.
    std::vector<std::string> merkityt = haku.hae_kaydyt();
    std::sort(merkityt.begin(), merkityt.end());
    if (kanta.hae_saannot().count(lahto) == 0) {
      ASSERT_TRUE(merkityt.empty());
    } else {
      ASSERT_EQ(merkityt, std::vector<std::string>(kaydyt.begin(), kaydyt.end()));
    }
  }
  EXPECT_GT(loytyi, 300);
  EXPECT_GT(pitkia, 20);
}

TEST(Reittihaku, AskelPitaaSeuraavanSaannon) {
  Saantokanta kanta;
  ASSERT_TRUE(kanta.jasentele_saanto("b = 2 * a + 1"));
  ASSERT_TRUE(kanta.jasentele_saanto("c = 4 * b"));
  Reittihaku haku(kanta.hae_saannot());
  ASSERT_TRUE(haku.etsi("a", "c"));
  const auto& reitti = haku.hae_reitti();
  ASSERT_EQ(reitti.size(), 3u);
  EXPECT_EQ(reitti[0].seuraava->first, "b");
  EXPECT_EQ(reitti[0].seuraava->second.hae_kerroin(), 2);
  EXPECT_EQ(reitti[1].seuraava->first, "c");
  EXPECT_EQ(reitti[1].seuraava->second.hae_kerroin(), 4);
  EXPECT_EQ(reitti[2].seuraava, reitti[2].yksikko->second.end());
  // A second search on the same object starts afresh.
  ASSERT_TRUE(haku.etsi("c", "c"));
  EXPECT_EQ(reitin_nimet(haku), std::vector<std::string>{"c"});
  EXPECT_EQ(haku.hae_kaydyt(), std::vector<std::string>{"c"});
}

TEST(Reittihaku, PitkaKetjuIlmanPinoa) {
  const int maara = 100000;
  Saantokanta kanta;
  for (int i = 1; i < maara; ++i) {
    ASSERT_TRUE(
        kanta.lisaa_saanto("u" + std::to_string(i - 1) + "x", "u" + std::to_string(i) + "x", 2, 0));
  }
  Reittihaku haku(kanta.hae_saannot());
  ASSERT_TRUE(haku.etsi("u0x", "u" + std::to_string(maara - 1) + "x"));
  EXPECT_EQ(haku.hae_reitti().size(), static_cast<std::size_t>(maara));
  EXPECT_EQ(haku.hae_kaydyt().size(), static_cast<std::size_t>(maara));
}

}  // namespace
