// The shape of the bundled database: enough quantities and units, every
// quantity a tree of rules from its base unit (so that every route gives the
// same answer), no unit name in two quantities (so that no two quantities are
// joined), and the names that users and other tests rely on in the right
// quantity.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/saantokanta.h"
#include "tests/tietokanta/ryhmat.h"

#ifndef MUUNNOS_KANTA
#error "MUUNNOS_KANTA must give the path of the bundled database"
#endif

namespace {

std::vector<Ryhma> lue_kanta_ryhmina() {
  std::ifstream virta(MUUNNOS_KANTA);
  return lue_ryhmat(virta);
}

// Unit name -> the quantities it is used in.
std::map<std::string, std::set<std::string>> nimien_ryhmat(const std::vector<Ryhma>& ryhmat) {
  std::map<std::string, std::set<std::string>> kaytto;
  for (const Ryhma& ryhma : ryhmat) {
    Saantokanta kanta;
    lataa_ryhma(ryhma, kanta);
    for (const std::string& yksikko : kannan_yksikot(kanta)) kaytto[yksikko].insert(ryhma.nimi);
  }
  return kaytto;
}

TEST(Tietokantarakenne, on_ainakin_250_yksikkoa_12_suureessa) {
  const std::vector<Ryhma> ryhmat = lue_kanta_ryhmina();
  ASSERT_FALSE(ryhmat.empty());
  EXPECT_FALSE(ryhmat.front().nimi.empty()) << "rule lines before the first header";
  EXPECT_GE(ryhmat.size(), 12u);
  EXPECT_GE(nimien_ryhmat(ryhmat).size(), 250u);
}

TEST(Tietokantarakenne, jokainen_suure_on_puu_perusyksikosta) {
  for (const Ryhma& ryhma : lue_kanta_ryhmina()) {
    SCOPED_TRACE(ryhma.nimi);
    Saantokanta kanta;
    EXPECT_EQ(lataa_ryhma(ryhma, kanta), 0);
    const std::vector<std::string> yksikot = kannan_yksikot(kanta);
    // Connected with one rule fewer than units: a tree, one route per pair.
    EXPECT_EQ(ryhma.rivit.size() + 1, yksikot.size());
    for (const std::string& yksikko : yksikot) {
      EXPECT_NO_THROW(kanta.muunna(ryhma.perusyksikko, yksikko, 1)) << yksikko;
    }
  }
}

TEST(Tietokantarakenne, mikaan_nimi_ei_ole_kahdessa_suureessa) {
  for (const auto& [yksikko, ryhmat] : nimien_ryhmat(lue_kanta_ryhmina())) {
    EXPECT_EQ(ryhmat.size(), 1u) << yksikko;
  }
}

TEST(Tietokantarakenne, tutut_nimet_ovat_oikeassa_suureessa) {
  const std::map<std::string, std::vector<std::string>> vaaditut = {
      {"Pituus", {"m", "km", "cm", "mm", "um", "mi", "inch", "ft", "yd", "nmi"}},
      {"Pinta-ala", {"m2", "km2", "ha", "a"}},
      {"Tilavuus", {"l", "dl", "cl", "ml", "m3", "dm3", "cm3"}},
      {"Massa", {"kg", "g", "mg", "t", "lb", "oz"}},
      {"Aika", {"s", "min", "h", "d"}},
      {"Nopeus", {"kmh", "mph"}},
      {"Lämpötila", {"C", "F", "K", "R"}},
      {"Energia", {"J", "kWh", "cal"}},
      {"Teho", {"W", "kW"}},
      {"Paine", {"Pa", "hPa", "psi"}},
      {"Tietomäärä", {"bit", "B", "kB", "KiB", "MB", "MiB"}},
      {"Kulma", {"rad", "deg"}},
  };
  const auto kaytto = nimien_ryhmat(lue_kanta_ryhmina());
  for (const auto& [suure, yksikot] : vaaditut) {
    for (const std::string& yksikko : yksikot) {
      const auto loytyi = kaytto.find(yksikko);
      ASSERT_NE(loytyi, kaytto.end()) << yksikko;
      EXPECT_EQ(loytyi->second, std::set<std::string>{suure}) << yksikko;
    }
  }
}

// The symbols and Finnish names a Finnish user types.
TEST(Tietokantarakenne, suomalaisen_kayttajan_nimet_ovat_oikeassa_suureessa) {
  const std::map<std::string, std::vector<std::string>> vaaditut = {
      {"Pituus",
       {"in", "tuuma", "jalka", "jaardi", "maili", "meripeninkulma", "mpk", "peninkulma", "kyynara",
        "syli", "virsta"}},
      {"Pinta-ala", {"in2", "hehtaari", "aari"}},
      {"Tilavuus",
       {"L", "mL", "cL", "dL", "hL", "in3", "litra", "desilitra", "tl", "rkl", "kannu"}},
      {"Massa", {"gramma", "kilo", "tonni", "naula", "luoti", "leiviska"}},
      {"Aika",
       {"sec", "hr", "sekunti", "minuutti", "tunti", "vrk", "vuorokausi", "paiva", "viikko", "vko",
        "vuosi"}},
      {"Nopeus", {"solmu"}},
      {"Tietomäärä", {"tavu", "bitti"}},
  };
  const auto kaytto = nimien_ryhmat(lue_kanta_ryhmina());
  for (const auto& [suure, yksikot] : vaaditut) {
    for (const std::string& yksikko : yksikot) {
      const auto loytyi = kaytto.find(yksikko);
      ASSERT_NE(loytyi, kaytto.end()) << yksikko;
      EXPECT_EQ(loytyi->second, std::set<std::string>{suure}) << yksikko;
    }
  }
}

}  // namespace
