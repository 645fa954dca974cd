// The route searches against one model on random rule bases: etsi_reitti,
// the reference search, and Reittihaku, the search muunna() runs, must both
// give the model's answer, route and visited units, and muunna() the value
// of the model's route.

#include "rules/reittihaku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/saantokanta.h"

namespace {

using Reittihaku = Saantokanta::Reittihaku;
using Reitti = std::deque<std::string>;
using Kaydyt = std::set<std::string>;
// The rule base as read through its interface; std::string orders byte by
// byte, as the rule base does.
using Malli = std::map<std::string, std::map<std::string, Saanto>>;

Malli malliksi(const Saantokanta& kanta) {
  Malli malli;
  for (const std::string& lahto : kanta.hae_nimet_alkaen("")) {
    for (const auto& [tulos, saanto] : kanta.hae_naapurit(lahto)) malli[lahto][tulos] = saanto;
  }
  return malli;
}

// The search as the plain depth-first recursion over the stored rules.
bool mallihaku(const Malli& malli, const std::string& tulos, Kaydyt& kaydyt, Reitti& reitti) {
  const auto nykyinen = malli.find(reitti.back());
  if (nykyinen == malli.end()) return false;
  if (reitti.back() == tulos) return true;
  for (const auto& pari : nykyinen->second) {
    if (!kaydyt.insert(pari.first).second) continue;
    reitti.push_back(pari.first);
    if (mallihaku(malli, tulos, kaydyt, reitti)) return true;
    reitti.pop_back();
  }
  return false;
}

double mallimuunnos(const Malli& malli, const Reitti& reitti, double arvo) {
  for (std::size_t i = 1; i < reitti.size(); ++i) {
    arvo = malli.at(reitti[i - 1]).at(reitti[i]).laske_arvo(arvo);
  }
  return arvo;
}

// Names from a few letters, so that many share prefixes and byte order
// differs from a case-blind or length-first one ("A" < "Z" < "a", "a2" <
// "aa"); some share their first four or eight bytes, which the name order
// and the search's name compare read at once, so that the bytes after them
// decide.
std::string arvo_nimi(std::mt19937& arpa) {
  static const std::string kKirjaimet = "AZamz";
  std::string nimi(1 + arpa() % 3, 'a');
  for (char& merkki : nimi) merkki = kKirjaimet[arpa() % kKirjaimet.size()];
  if (arpa() % 5 == 0) nimi = (arpa() % 2 ? "Zzzz" : "ZzzzZzzz") + nimi;
  if (arpa() % 4 == 0) nimi += arpa() % 2 ? '2' : '3';
  return nimi;
}

// Rules between random names, with addends; an infinite factor stores a
// rule in its own direction only, which leaves units without an entry of
// their own. nimet receives every name used.
Saantokanta arvo_kanta(std::mt19937& arpa, int saantoja, std::vector<std::string>& nimet) {
  Saantokanta kanta;
  for (int i = 0; i < saantoja; ++i) {
    nimet.push_back(arvo_nimi(arpa));
    nimet.push_back(arvo_nimi(arpa));
    const double kerroin = arpa() % 5 == 0 ? std::numeric_limits<double>::infinity()
                                           : static_cast<double>(1 + arpa() % 9) / 4;
    kanta.lisaa_saanto(nimet[nimet.size() - 2], nimet.back(), kerroin,
                       static_cast<double>(arpa() % 7) - 3);
  }
  return kanta;
}

std::vector<std::string> reitin_nimet(const Reittihaku& haku) {
  std::vector<std::string> nimet;
  for (const auto& askel : haku.hae_reitti()) nimet.push_back(askel.yksikko->first);
  return nimet;
}

bool samat_arvot(double a, double b) { return a == b || (a != a && b != b); }

TEST(Reittihaku, SamaKuinMalli) {
  std::mt19937 arpa(4242);
  int loytyi = 0;
  int pitkia = 0;
  for (int kierros = 0; kierros < 3000; ++kierros) {
    std::vector<std::string> nimet = {"q"};  // never in a rule base
    // Now and then a base with hundreds of units, so that the visited table
    // grows during a search.
    const int saantoja = kierros % 50 == 0 ? 400 : static_cast<int>(arpa() % 30);
    const Saantokanta kanta = arvo_kanta(arpa, saantoja, nimet);
    const Malli malli = malliksi(kanta);
    const std::string& lahto = nimet[arpa() % nimet.size()];
    const std::string& tulos = nimet[arpa() % nimet.size()];
    const std::string tapaus = lahto + " -> " + tulos + ", kierros " + std::to_string(kierros);

    Kaydyt mallin_kaydyt{lahto}, kaydyt{lahto};
    Reitti mallin_reitti{lahto}, reitti{lahto};
    const bool odotettu = mallihaku(malli, tulos, mallin_kaydyt, mallin_reitti);
    ASSERT_EQ(kanta.etsi_reitti(tulos, kaydyt, reitti), odotettu) << tapaus;
    ASSERT_EQ(reitti, mallin_reitti) << tapaus;
    ASSERT_EQ(kaydyt, mallin_kaydyt) << tapaus;

    Reittihaku haku(kanta);
    ASSERT_EQ(haku.etsi(lahto, tulos), odotettu) << tapaus;
    const std::vector<std::string> haun_reitti = reitin_nimet(haku);
    ASSERT_EQ(haun_reitti, odotettu ? std::vector<std::string>(reitti.begin(), reitti.end())
                                    : std::vector<std::string>{})
        << tapaus;
    // A source without rules marks nothing at all; otherwise the search
    // marks the model's units.
    std::vector<std::string> merkityt = haku.hae_kaydyt();
    std::sort(merkityt.begin(), merkityt.end());
    const Kaydyt odotetut = malli.count(lahto) == 0 ? Kaydyt{} : mallin_kaydyt;
    ASSERT_EQ(merkityt, std::vector<std::string>(odotetut.begin(), odotetut.end())) << tapaus;

    if (!odotettu) {
      EXPECT_THROW(kanta.muunna(lahto, tulos, 1.5), Saantokanta::EEiReittia) << tapaus;
      continue;
    }
    ++loytyi;
    if (reitti.size() > 5) ++pitkia;
    ASSERT_PRED2(samat_arvot, kanta.muunna(lahto, tulos, 1.5),
                 mallimuunnos(malli, mallin_reitti, 1.5))
        << tapaus;
  }
  // The random bases must exercise both outcomes and long routes.
  EXPECT_GT(loytyi, 300);
  EXPECT_LT(loytyi, 2700);
  EXPECT_GT(pitkia, 20);
}

TEST(Reittihaku, AskelPitaaSeuraavanSaannon) {
  Saantokanta kanta;
  ASSERT_TRUE(kanta.jasentele_saanto("b = 2 * a + 1"));
  ASSERT_TRUE(kanta.jasentele_saanto("c = 4 * b"));
  Reittihaku haku(kanta);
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

// muunna_kaikkiin() gives, from one search, what a muunna() for every unit
// gives: the same units and the same bits, dead ends (units without an entry
// of their own) left out as muunna() leaves them.
TEST(Reittihaku, KaikkiArvotKuinMuunna) {
  std::mt19937 arpa(777);
  for (int kierros = 0; kierros < 400; ++kierros) {
    std::vector<std::string> nimet = {"q"};
    const Saantokanta kanta = arvo_kanta(arpa, static_cast<int>(arpa() % 40), nimet);
    std::sort(nimet.begin(), nimet.end());
    nimet.erase(std::unique(nimet.begin(), nimet.end()), nimet.end());
    const std::string& lahto = nimet[arpa() % nimet.size()];
    std::vector<std::pair<std::string, double>> odotetut;
    for (const std::string& tulos : nimet) {
      if (tulos == lahto) continue;
      try {
        odotetut.emplace_back(tulos, kanta.muunna(lahto, tulos, 1.5));
      } catch (const Saantokanta::EEiReittia&) {
      }
    }
    const auto arvot = kanta.muunna_kaikkiin(lahto, 1.5);
    ASSERT_EQ(arvot.size(), odotetut.size()) << lahto << ", kierros " << kierros;
    for (std::size_t i = 0; i < arvot.size(); ++i) {
      ASSERT_EQ(arvot[i].first, odotetut[i].first) << kierros;
      ASSERT_PRED2(samat_arvot, arvot[i].second, odotetut[i].second) << arvot[i].first;
    }
    std::vector<std::string> yksikot;
    for (const auto& pari : odotetut) yksikot.push_back(pari.first);
    ASSERT_EQ(kanta.saavutettavat(lahto), yksikot) << kierros;
  }
}

}  // namespace
