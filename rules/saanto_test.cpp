#include "rules/saanto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Saanto, OletuksenaIdentiteetti) {
  const Saanto saanto;
  EXPECT_EQ(saanto.hae_kerroin(), 1);
  EXPECT_EQ(saanto.hae_lisays(), 0);
  EXPECT_EQ(saanto.laske_arvo(0.1), 0.1);
}

TEST(Saanto, LaskeArvoKertooJaLisaa) {
  EXPECT_EQ(Saanto(1.8, 32).laske_arvo(100), 212);
  EXPECT_EQ(Saanto(1.8, 32).laske_arvo(-40), -40);
  EXPECT_EQ(Saanto(-2, 0.5).laske_arvo(3), -5.5);
}

TEST(Saanto, Asettajat) {
  Saanto saanto(2, 3);
  saanto.aseta_kerroin(5);
  saanto.aseta_lisays(-1);
  EXPECT_EQ(saanto.hae_kerroin(), 5);
  EXPECT_EQ(saanto.hae_lisays(), -1);
}

TEST(Saanto, Kaanteissaanto) {
  const Saanto celsius = Saanto(1.8, 32).kaanteissaanto();
  EXPECT_EQ(celsius.hae_kerroin(), 0.5555555555555556);
  EXPECT_EQ(celsius.hae_lisays(), -17.77777777777778);

  // The addend is -lisays times the new factor, not -lisays / kerroin; for
  // (3, 5) the two differ in the last bit, so the example tells them apart.
  static_assert(-5.0 / 3.0 != -1.6666666666666665);
  const Saanto kolmas = Saanto(3, 5).kaanteissaanto();
  EXPECT_EQ(kolmas.hae_lisays(), -1.6666666666666665);

  const Saanto ilman_lisaysta = Saanto(1000, 0).kaanteissaanto();
  EXPECT_EQ(ilman_lisaysta.hae_kerroin(), 0.001);
  EXPECT_EQ(ilman_lisaysta.hae_lisays(), 0);
  EXPECT_TRUE(std::signbit(ilman_lisaysta.hae_lisays()));

  EXPECT_TRUE(std::isinf(Saanto(0, 1).kaanteissaanto().hae_kerroin()));
}

}  // namespace
