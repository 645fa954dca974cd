// The shape of the bundled database: enough quantities and units, every
// quantity a tree of rules from its base unit (so that every route gives the
// same answer), no unit name in two quantities (so that no two quantities are
// joined), and the names that users and other tests rely on in the right
// quantity. Both languages' manual pages list every name of every quantity,
// so a user can see what to type.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/saantokanta.h"
#include "tests/tietokanta/ryhmat.h"

#if !defined(MUUNNOS_KANTA) || !defined(MUUNNOS_LAHDE)
#error "MUUNNOS_KANTA and MUUNNOS_LAHDE must give the database and the source folder"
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

using Suureittain = std::map<std::string, std::vector<std::string>>;

// Every name of vaaditut is in the bundled database, in its quantity alone.
void odota_suureissa(const Suureittain& vaaditut) {
  const auto kaytto = nimien_ryhmat(lue_kanta_ryhmina());
  for (const auto& [suure, yksikot] : vaaditut) {
    for (const std::string& yksikko : yksikot) {
      const auto loytyi = kaytto.find(yksikko);
      ASSERT_NE(loytyi, kaytto.end()) << yksikko;
      EXPECT_EQ(loytyi->second, std::set<std::string>{suure}) << yksikko;
    }
  }
}

TEST(Tietokantarakenne, tutut_nimet_ovat_oikeassa_suureessa) {
  const Suureittain vaaditut = {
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
  odota_suureissa(vaaditut);
}

// The symbols and Finnish names a Finnish user types.
TEST(Tietokantarakenne, suomalaisen_kayttajan_nimet_ovat_oikeassa_suureessa) {
  const Suureittain vaaditut = {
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
  odota_suureissa(vaaditut);
}

// The full Finnish names of the units a Finn types most.
TEST(Tietokantarakenne, suomenkieliset_nimet_ovat_oikeassa_suureessa) {
  const Suureittain vaaditut = {
      {"Pituus",
       {"metri", "kilometri", "desimetri", "senttimetri", "millimetri", "mikrometri", "nanometri",
        "valovuosi"}},
      {"Pinta-ala",
       {"neliometri", "neliokilometri", "neliosenttimetri", "neliomillimetri", "neliojalka",
        "eekkeri"}},
      {"Tilavuus",
       {"kuutiometri", "kuutiodesimetri", "kuutiosenttimetri", "hehtolitra", "senttilitra",
        "millilitra", "mikrolitra", "oljytynnyri", "desi"}},
      {"Massa", {"kilogramma", "hehtogramma", "milligramma", "mikrogramma", "pauna", "karaatti"}},
      {"Aika",
       {"millisekunti", "mikrosekunti", "nanosekunti", "vuosikymmen", "vuosisata", "vuosituhat"}},
      {"Lämpötila", {"celsius", "fahrenheit", "kelvin", "rankine"}},
      {"Energia",
       {"joule", "kilojoule", "megajoule", "gigajoule", "wattitunti", "kilowattitunti",
        "megawattitunti", "gigawattitunti", "kilokalori", "kalori", "elektronivoltti"}},
      {"Teho", {"watti", "milliwatti", "kilowatti", "megawatti", "gigawatti", "hevosvoima"}},
      {"Paine",
       {"pascal", "hehtopascal", "kilopascal", "megapascal", "baari", "millibaari",
        "elohopeamillimetri"}},
      {"Voima", {"newton", "kilonewton", "kilopondi"}},
      {"Taajuus", {"hertsi", "kilohertsi", "megahertsi", "gigahertsi"}},
      {"Kulma", {"radiaani", "gooni", "kierros", "kaariminuutti", "kaarisekunti"}},
      {"Tietomäärä",
       {"kilotavu", "megatavu", "gigatavu", "teratavu", "kibitavu", "mebitavu", "gibitavu",
        "kilobitti", "megabitti", "gigabitti"}},
      {"Aktiivisuus", {"becquerel", "curie"}},
      {"Annosekvivalentti", {"sievert", "millisievert", "mikrosievert"}},
  };
  odota_suureissa(vaaditut);
}

std::string lue_tiedosto(const std::string& polku) {
  std::ifstream virta(polku);
  std::ostringstream sisalto;
  sisalto << virta.rdbuf();
  return sisalto.str();
}

// The names in a list such as "km, hm, dam" or "| m | 44 | km, hm |".
std::set<std::string> luettelon_nimet(const std::string& luettelo) {
  std::set<std::string> nimet;
  std::string nimi;
  for (const char merkki : luettelo + " ") {
    if (std::isalnum(static_cast<unsigned char>(merkki))) {
      nimi += merkki;
    } else if (!nimi.empty()) {
      nimet.insert(nimi);
      nimi.clear();
    }
  }
  return nimet;
}

// The line after the first line that begins with alku, or after alku
// itself when the list stands on the same line.
std::string rivi_alkaen(const std::string& teksti, const std::string& alku, bool seuraava) {
  const auto kohta = teksti.find("\n" + alku);
  if (kohta == std::string::npos) return "";
  auto rivin_alku = kohta + 1;
  if (seuraava) rivin_alku = teksti.find('\n', rivin_alku) + 1;
  return teksti.substr(rivin_alku, teksti.find('\n', rivin_alku) - rivin_alku);
}

// A quantity's name as the manual pages write it, umlauts as groff escapes.
std::string roff_nimi(std::string nimi) {
  const std::pair<std::string, std::string> korvaukset[] = {{"ä", "\\[:a]"}, {"ö", "\\[:o]"}};
  for (const auto& [utf8, roff] : korvaukset) {
    for (auto kohta = nimi.find(utf8); kohta != std::string::npos; kohta = nimi.find(utf8)) {
      nimi.replace(kohta, utf8.size(), roff);
    }
  }
  return nimi;
}

void odota_kaikki_nimet(const std::string& luettelo, const Ryhma& ryhma, const std::string& missa) {
  ASSERT_FALSE(luettelo.empty()) << missa << " does not list " << ryhma.nimi;
  const std::set<std::string> nimet = luettelon_nimet(luettelo);
  Saantokanta kanta;
  lataa_ryhma(ryhma, kanta);
  for (const std::string& yksikko : kannan_yksikot(kanta)) {
    EXPECT_EQ(nimet.count(yksikko), 1u) << missa << " lacks " << yksikko << " of " << ryhma.nimi;
  }
}

TEST(Tietokantarakenne, manuaalisivut_luettelevat_jokaisen_nimen) {
  const std::string lahde = MUUNNOS_LAHDE;
  const std::string sivu = lue_tiedosto(lahde + "/doc/muunnos.1.in");
  const std::string fi_sivu = lue_tiedosto(lahde + "/doc/fi/muunnos.1.in");
  for (const Ryhma& ryhma : lue_kanta_ryhmina()) {
    const std::string otsikko = ".BR \"" + roff_nimi(ryhma.nimi) + "\" ";
    odota_kaikki_nimet(rivi_alkaen(sivu, otsikko, false) + rivi_alkaen(sivu, otsikko, true), ryhma,
                       "doc/muunnos.1.in");
    odota_kaikki_nimet(rivi_alkaen(fi_sivu, otsikko, false) + rivi_alkaen(fi_sivu, otsikko, true),
                       ryhma, "doc/fi/muunnos.1.in");
  }
}

}  // namespace
