#include "front/taydennys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "opastus/vihje.h"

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
      // The request line ends at a line feed; nothing after it completes.
      {"5\nk", kEi},
      {"5 k\nm", kEi},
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
  // A unique name completes with a blank, in either unit position.
  EXPECT_EQ(taydenna(kanta, "5 k", false).lisays, "m ");
  EXPECT_EQ(taydenna(kanta, "5k", false).lisays, "m ");
  EXPECT_EQ(taydenna(kanta, "5 km c", false).lisays, "m ");
  // Several: their common start first; a Tab right after a Tab lists them.
  Taydennys eka = taydenna(kanta, "1 mi", false);
  EXPECT_EQ(eka.lisays, "l");
  EXPECT_TRUE(eka.lista.empty());
  Taydennys toka = taydenna(kanta, "1 mil", true);
  EXPECT_EQ(toka.lisays, "");
  EXPECT_EQ(toka.lista, (std::vector<std::string>{"mil", "mile"}));
  // With nothing to add, a first Tab only beeps.
  EXPECT_TRUE(taydenna(kanta, "2 m", false).lista.empty());
  EXPECT_EQ(taydenna(kanta, "2 m", true).lista, (std::vector<std::string>{"m", "mil", "mile"}));
}

TEST_F(Taydentaminen, KohteenaVainLahdostaSaavutettavat) {
  using Nimet = std::vector<std::string>;
  struct Tapaus {
    std::string ennen;
    Nimet nimet;
  };
  const std::vector<Tapaus> tapaukset = {
      // Lengths from a length, the source itself left out; degrees from C.
      {"5 km ", {"cm", "in", "m", "mil", "mile"}},
      {"5 km m", {"m", "mil", "mile"}},
      {"5km mi", {"mil", "mile"}},
      {"100 C ", {"F"}},
      {"100 F C", {"C"}},
      {"100 C m", {}},
      // An unknown source unit, or a word that is no name: every name.
      {"5 x ", {"C", "F", "cm", "in", "km", "m", "mil", "mile"}},
      {"5 k\xc3\xa4 m", {"m", "mil", "mile"}},
      // The source position offers every name.
      {"5 ", {"C", "F", "cm", "in", "km", "m", "mil", "mile"}},
      {"5 m", {"m", "mil", "mile"}},
      {"5 km m ", {}},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(ehdokkaat(kanta, t.ennen), t.nimet) << t.ennen;
  // A unique reachable name completes where the whole base has several.
  EXPECT_EQ(taydenna(kanta, "100 C ", false).lisays, "F ");
  EXPECT_EQ(taydenna(kanta, "100 F ", false).lisays, "C ");
}

TEST_F(Taydentaminen, EiLuvussaEikaTuntemattomalle) {
  for (const char* ennen : {"5", "1 x", "5 km m ", "k"}) {
    for (const bool toinen : {false, true}) {
      const Taydennys t = taydenna(kanta, ennen, toinen);
      EXPECT_EQ(t.lisays, "") << ennen;
      EXPECT_TRUE(t.lista.empty()) << ennen;
    }
  }
}

// A word that begins no name lists, at the second Tab, the names the hint
// under the refused line offers for it, in its order: each listed name
// makes one of the hint's requests.
TEST(TaydennysJaVihje, ListaJaVihjeSamatVirheelliselleNimelle) {
  Saantokanta kanta;
  for (const char* rivi : {"m = 1000 * km", "cm = 100 * m", "m = 1609.344 * mile", "g = 1000 * kg",
                           "F = 1.8 * C + 32"}) {
    ASSERT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
  }
  using Nimet = std::vector<std::string>;
  struct Tapaus {
    std::string rivi;
    std::size_t alku;
    Nimet lista;
  };
  const std::vector<Tapaus> tapaukset = {
      {"5 km mle", 5, {"mile"}},
      {"5 km cn", 5, {"cm"}},
      {"5 km kmx", 5, {"km"}},
      {"5 km MILE", 5, {"mile"}},
      {"100 C f", 6, {"F"}},
      // kg is only in another letter case, and no rule joins it to km: the
      // hint says so and names no length.
      {"5 km KG", 5, {}},
      {"100 C CM", 6, {}},  // not C either, near as it is
      // Near no name.
      {"5 km euro", 5, {}},
  };
  for (const Tapaus& t : tapaukset) {
    const Taydennys eka = taydenna(kanta, t.rivi, false);
    EXPECT_EQ(eka.lisays, "") << t.rivi;
    EXPECT_TRUE(eka.lista.empty()) << t.rivi;
    const Nimet lista = taydenna(kanta, t.rivi, true).lista;
    EXPECT_EQ(lista, t.lista) << t.rivi;
    Nimet pyynnot;
    for (const std::string& nimi : lista) pyynnot.push_back(t.rivi.substr(0, t.alku) + nimi);
    EXPECT_EQ(neuvo(kanta, t.rivi).pyynnot, pyynnot) << t.rivi;
  }
}

}  // namespace
