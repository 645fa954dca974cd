// The route search checked against a plain recursive model of it on random
// small rule bases, one-way rules included: the same answer, the same route
// and the same set of visited units, and the same converted value.

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/saantokanta.h"

namespace {

using Reitti = std::deque<std::string>;
using Kaydyt = std::set<std::string>;

// The search as a depth-first recursion over the stored rules.
bool mallihaku(const Saantokanta::Saannot& saannot, const std::string& tulos, Kaydyt& kaydyt,
               Reitti& reitti) {
  const auto nykyinen = saannot.find(reitti.back());
  if (nykyinen == saannot.end()) return false;
  if (reitti.back() == tulos) return true;
  for (const auto& pari : nykyinen->second) {
    if (kaydyt.count(pari.first) != 0) continue;
    kaydyt.insert(pari.first);
    reitti.push_back(pari.first);
    if (mallihaku(saannot, tulos, kaydyt, reitti)) return true;
    reitti.pop_back();
  }
  return false;
}

double mallimuunnos(const Saantokanta::Saannot& saannot, const Reitti& reitti, double arvo) {
  for (std::size_t i = 1; i < reitti.size(); ++i) {
    arvo = saannot.at(reitti[i - 1]).at(reitti[i]).laske_arvo(arvo);
  }
  return arvo;
}

// Names whose byte order differs from a case-blind or length-first order.
const std::vector<std::string> kNimet = {"A", "B",  "Z",  "a", "aa", "a2", "a3", "ab",
                                         "b", "b3", "ba", "m", "m2", "mm", "z"};

Saantokanta arvo_kanta(std::mt19937& arpa) {
  Saantokanta kanta;
  const int saantoja = static_cast<int>(arpa() % 25);
  for (int i = 0; i < saantoja; ++i) {
    const std::string& lahto = kNimet[arpa() % kNimet.size()];
    const std::string& tulos = kNimet[arpa() % kNimet.size()];
    // An infinite factor stores a rule in its own direction only.
    const bool yksisuuntainen = arpa() % 4 == 0;
    const double kerroin = yksisuuntainen ? std::numeric_limits<double>::infinity()
                                          : static_cast<double>(1 + arpa() % 9) / 4;
    kanta.lisaa_saanto(lahto, tulos, kerroin, static_cast<double>(arpa() % 7) - 3);
  }
  return kanta;
}

TEST(ReittiMalli, SamaKuinRekursiivinenMalli) {
  std::mt19937 arpa(20261222);
  int loytyneita = 0;
  for (int kierros = 0; kierros < 3000; ++kierros) {
    const Saantokanta kanta = arvo_kanta(arpa);
    std::vector<std::string> ehdokkaat = kNimet;
    ehdokkaat.push_back("q");  // never in the rule base
    const std::string& lahto = ehdokkaat[arpa() % ehdokkaat.size()];
    const std::string& tulos = ehdokkaat[arpa() % ehdokkaat.size()];

    Kaydyt kaydyt{lahto}, mallin_kaydyt{lahto};
    Reitti reitti{lahto}, mallin_reitti{lahto};
    const bool loytyi = kanta.etsi_reitti(tulos, kaydyt, reitti);
    const bool mallissa = mallihaku(kanta.hae_saannot(), tulos, mallin_kaydyt, mallin_reitti);
    ASSERT_EQ(loytyi, mallissa) << lahto << " -> " << tulos << ", kierros " << kierros;
    ASSERT_EQ(reitti, mallin_reitti) << lahto << " -> " << tulos << ", kierros " << kierros;
    ASSERT_EQ(kaydyt, mallin_kaydyt) << lahto << " -> " << tulos << ", kierros " << kierros;
    if (!loytyi) {
      EXPECT_THROW(kanta.muunna(lahto, tulos, 1.5), Saantokanta::EEiReittia);
      continue;
    }
    ++loytyneita;
    const double odotettu = mallimuunnos(kanta.hae_saannot(), mallin_reitti, 1.5);
    const double saatu = kanta.muunna(lahto, tulos, 1.5);
    if (odotettu == odotettu) {
      ASSERT_EQ(saatu, odotettu);
    } else {
      ASSERT_NE(saatu, saatu);  // both NaN
    }
  }
  // The random bases must exercise both outcomes.
  EXPECT_GT(loytyneita, 300);
  EXPECT_LT(loytyneita, 2700);
}

}  // namespace
