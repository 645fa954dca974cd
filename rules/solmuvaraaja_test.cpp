// The node store under maps that grow, shrink, copy and go away in random
// order, checked against maps with the standard allocator: a node handed out
// twice or a broken free list would show up as a wrong or lost entry.

#include "rules/solmuvaraaja.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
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

}  // namespace
