// The node store under maps that grow, shrink, copy and go away in random
// order, checked against maps with the standard allocator: a node handed out
// twice or a broken free list would show up as a wrong or lost entry.

#include "rules/solmuvaraaja.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Oma =
    std::map<std::string, int, std::less<>, Solmuvaraaja<std::pair<const std::string, int>>>;
using Rivitetty =
    std::map<std::string, Oma, std::less<>, Solmuvaraaja<std::pair<const std::string, Oma>, true>>;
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
  std::vector<Rivitetty> kartat(6);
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

TEST(Solmuvaraaja, RivitetytSolmutAlkavatRivinAlusta) {
  if (!solmuvaraaja_sisainen::kOmaVarasto) {
    GTEST_SKIP() << "under AddressSanitizer nodes come from the standard allocator";
  }
  Rivitetty kartta;
  for (int i = 0; i < 3000; ++i) kartta["k" + std::to_string(i)];
  for (const auto& pari : kartta) {
    // The entry sits at a fixed offset in its node; all nodes share it.
    const auto osoite = reinterpret_cast<std::uintptr_t>(&pari);
    ASSERT_EQ(osoite % 64, reinterpret_cast<std::uintptr_t>(&*kartta.begin()) % 64);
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
