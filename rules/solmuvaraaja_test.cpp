// The node store under maps that grow, shrink, copy and go away in random
// order, checked against maps with the standard allocator: a node handed out
// twice or a broken free list would show up as a wrong or lost entry.

#include "rules/solmuvaraaja.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Oma =
    std::map<std::string, int, std::less<>, Solmuvaraaja<std::pair<const std::string, int>>>;
using Kaksitasoinen =
    std::map<std::string, Oma, std::less<>, Solmuvaraaja<std::pair<const std::string, Oma>>>;
using Malli = std::map<std::string, std::map<std::string, int>>;

template <class Kartta>
Malli kuvaa(const Kartta& kartta) {
  Malli tulos;
  for (const auto& [avain, sisempi] : kartta) {
    tulos[avain] = std::map<std::string, int>(sisempi.begin(), sisempi.end());
  }
  return tulos;
}

TEST(Solmuvaraaja, SatunnaisetMuutoksetKuinTavallisella) {
  std::mt19937 arpa(31337);
  std::vector<Kaksitasoinen> kartat(6);
  std::vector<Malli> mallit(6);
  for (int kierros = 0; kierros < 20000; ++kierros) {
    const std::size_t i = arpa() % kartat.size();
    const std::string avain = "k" + std::to_string(arpa() % 40);
    const std::string sisa = "s" + std::to_string(arpa() % 10);
    switch (arpa() % 6) {
      case 0:
      case 1:
        kartat[i][avain][sisa] = kierros;
        mallit[i][avain][sisa] = kierros;
        break;
      case 2:
        kartat[i].erase(avain);
        mallit[i].erase(avain);
        break;
      case 3: {
        const std::size_t j = arpa() % kartat.size();
        kartat[i] = kartat[j];
        mallit[i] = mallit[j];
        break;
      }
      case 4:
        if (arpa() % 20 == 0) {
          kartat[i].clear();
          mallit[i].clear();
        }
        break;
      default: {
        auto kohta = kartat[i].find(avain);
        if (kohta != kartat[i].end()) kohta->second.erase(sisa);
        auto mallin = mallit[i].find(avain);
        if (mallin != mallit[i].end()) mallin->second.erase(sisa);
        break;
      }
    }
    if (kierros % 500 == 0) {
      for (std::size_t k = 0; k < kartat.size(); ++k) ASSERT_EQ(kuvaa(kartat[k]), mallit[k]);
    }
  }
  for (std::size_t k = 0; k < kartat.size(); ++k) ASSERT_EQ(kuvaa(kartat[k]), mallit[k]);
}

// Node numbers index the search's table of marks: the values of every
// living node of every store have their own numbers, below raja(), also
// after nodes were freed and their places reused.
TEST(Solmuvaraaja, SolmunumerotEriJaRajanAlla) {
  std::mt19937 arpa(99);
  Kaksitasoinen kartta;
  for (int kierros = 0; kierros < 3; ++kierros) {
    for (int i = 0; i < 5000; ++i) {
      kartta["k" + std::to_string(arpa() % 4000)]["s" + std::to_string(arpa() % 3)] = i;
    }
    for (int i = 0; i < 1500; ++i) kartta.erase("k" + std::to_string(arpa() % 4000));
    std::set<std::size_t> numerot;
    const std::size_t raja = Solmuvaraaja<char[64]>::raja();
    for (const auto& [avain, sisempi] : kartta) {
      const std::size_t numero = Solmuvaraaja<char[64]>::numero(&avain);
      ASSERT_LT(numero, raja);
      ASSERT_TRUE(numerot.insert(numero).second);
      for (const auto& pari : sisempi) {
        ASSERT_LT(Solmuvaraaja<char[64]>::numero(&pari), raja);
        ASSERT_TRUE(numerot.insert(Solmuvaraaja<char[64]>::numero(&pari)).second);
      }
    }
  }
}

// Under AddressSanitizer, whichever compiler built it, a node is the
// standard allocator's, so a read of a freed entry is caught. MUUNNOS_ASAN
// comes from the build, not from the allocator's own test of the compiler.
TEST(SolmuvaraajaDeathTest, VapautettuSolmuNakyyAsanille) {
#ifndef MUUNNOS_ASAN
  GTEST_SKIP() << "only under AddressSanitizer";
#else
  EXPECT_DEATH(
      {
        auto* kartta = new Oma;
        const int* arvo = &(*kartta)["avain"];
        delete kartta;
        std::printf("%d\n", *static_cast<const volatile int*>(arvo));
      },
      "heap-use-after-free");
#endif
}

}  // namespace
