#include "tarkistus/odottavat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::size_t, std::string>> luettu(Odottavat& odottavat) {
  std::vector<std::pair<std::size_t, std::string>> tulos;
  EXPECT_TRUE(odottavat.alusta_luku());
  std::size_t rivinumero = 0;
  std::string teksti;
  while (odottavat.seuraava(rivinumero, teksti)) tulos.emplace_back(rivinumero, teksti);
  EXPECT_FALSE(odottavat.lukeminen_epaonnistui());
  return tulos;
}

// Whether all stay in memory, or the first ones go to the file with all
// that follow, they come back as they went in, empty texts included.
TEST(Odottavat, PalaavatJarjestyksessa) {
  std::vector<std::pair<std::size_t, std::string>> odotettu;
  for (std::size_t i = 1; i <= 2000; ++i) {
    odotettu.emplace_back(i * 3, i % 7 == 0 ? "" : "rivi " + std::to_string(i) + "\n  x\n");
  }
  for (const std::size_t muistiin : {std::size_t{0}, std::size_t{100}, std::size_t{1} << 30}) {
    Odottavat odottavat(jarjestelman_liitanta(), muistiin);
    for (const auto& [rivinumero, teksti] : odotettu) odottavat.lisaa(rivinumero, teksti);
    EXPECT_EQ(luettu(odottavat), odotettu) << muistiin;
  }
  Odottavat tyhja(jarjestelman_liitanta());
  EXPECT_TRUE(luettu(tyhja).empty());
}

}  // namespace
