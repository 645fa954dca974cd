#include "front/taydennys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kEi = std::string_view::npos;

TEST(YksikonAlku, VainYksikoidenKohdillaLuvunJalkeen) {
  struct Tapaus {
    std::string ennen;
    std::size_t alku;
  };
  const std::vector<Tapaus> tapaukset = {
      {"5 k", 2},
      {"5km", 1},  // the number, then the start of a unit name
      {"5k", 1},
      {"5 ", 2},
      {"  -1.5e3\tk", 9},
      {"5 km ", 5},
      {"5 km m", 5},
      {"5km m", 4},
      {"5 km  \tc", 7},
      // In the number, before it, after two units, and without a number.
      {"", kEi},
      {"  ", kEi},
      {"5", kEi},
      {"1.", kEi},
      {"-", kEi},
      {"5e", kEi},  // the stream extraction refuses "5e", so does the request
      {"km", kEi},
      {"x 5 k", kEi},
      {"5 km m ", kEi},
      {"5 km m c", kEi},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(yksikon_alku(t.ennen), t.alku) << t.ennen;
}

class Taydentaminen : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* rivi : {"m = 1000 * km", "cm = 100 * m", "m = 1609.344 * mile",
                             "mil = 1000 * in", "m = 0.0254 * in", "F = 1.8 * C + 32"}) {
      ASSERT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
    }
  }
  Saantokanta kanta;
};

TEST_F(Taydentaminen, EhdokkaatKannanJarjestyksessa) {
  using Nimet = std::vector<std::string>;
  EXPECT_EQ(kanta.hae_nimet_alkaen(""), (Nimet{"C", "F", "cm", "in", "km", "m", "mil", "mile"}));
  EXPECT_EQ(kanta.hae_nimet_alkaen("m"), (Nimet{"m", "mil", "mile"}));
  EXPECT_EQ(kanta.hae_nimet_alkaen("mil"), (Nimet{"mil", "mile"}));
  EXPECT_EQ(kanta.hae_nimet_alkaen("k"), (Nimet{"km"}));
  EXPECT_EQ(kanta.hae_nimet_alkaen("c"), (Nimet{"cm"}));  // bytes: "C" is not "c"
  EXPECT_EQ(kanta.hae_nimet_alkaen("mx"), Nimet{});
  EXPECT_EQ(kanta.hae_nimet_alkaen("miles"), Nimet{});
}

TEST_F(Taydentaminen, YksiNimiValilyonninKanssaUseaYhteiseenAlkuunJaListaan) {
  Taydentaja taydentaja(kanta);
  // A unique name completes with a blank, in either unit position.
  EXPECT_EQ(taydentaja.taydenna("5 k").lisays, "m ");
  EXPECT_EQ(taydentaja.taydenna("5k").lisays, "m ");
  EXPECT_EQ(taydentaja.taydenna("5 km c").lisays, "m ");
  // Several: their common start first, then the list on the next Tab.
  Taydennys eka = taydentaja.taydenna("1 mi");
  EXPECT_EQ(eka.lisays, "l");
  EXPECT_TRUE(eka.lista.empty());
  Taydennys toka = taydentaja.taydenna("1 mil");
  EXPECT_EQ(toka.lisays, "");
  EXPECT_EQ(toka.lista, (std::vector<std::string>{"mil", "mile"}));
  // With nothing to add, a first Tab only beeps; the second lists.
  EXPECT_TRUE(taydentaja.taydenna("2 m").lista.empty());
  EXPECT_EQ(taydentaja.taydenna("2 m").lista, (std::vector<std::string>{"m", "mil", "mile"}));
  // A Tab on another line is a first Tab again.
  EXPECT_TRUE(taydentaja.taydenna("3 m").lista.empty());
}

TEST_F(Taydentaminen, EiLuvussaEikaTuntemattomalle) {
  Taydentaja taydentaja(kanta);
  for (const char* ennen : {"5", "5", "1 x", "1 x", "5 km m ", "5 km m ", "k", "k"}) {
    const Taydennys t = taydentaja.taydenna(ennen);
    EXPECT_EQ(t.lisays, "") << ennen;
    EXPECT_TRUE(t.lista.empty()) << ennen;
  }
}

}  // namespace
