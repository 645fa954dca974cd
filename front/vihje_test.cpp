#include "front/vihje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lataus/lataus.h"
#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

const std::string kVainKirjaimia = "yksikön nimessä saa olla vain kirjaimia a–z ja A–Z";

// Lengths, masses, speeds, temperatures and times: quantities no rule joins.
class Vihje : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* rivi :
         {"m = 1000 * km", "m = 0.01 * cm", "m = 0.001 * mm", "m = 0.000001 * um",
          "m = 1609.344 * mi", "m = 0.593802 * kyynara", "kg = 0.001 * g", "kg = kilo",
          "kmh = 3.6 * mps", "mps = 0.44704 * mph", "K = 1 * C + 273.15", "F = 1.8 * C + 32",
          "s = 3600 * h"}) {
      ASSERT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
    }
  }
  Saantokanta kanta;
};

TEST_F(Vihje, LahimmatNimetMuunnoksenToisenYksikonSuureesta) {
  using Nimet = std::vector<std::string>;
  struct Tapaus {
    std::string nimi, toinen;
    Nimet odotetut;
  };
  const std::vector<Tapaus> tapaukset = {
      // Among the lengths, with m itself: kmh and kg are not offered.
      {"kmx", "m", {"km", "cm", "m", "mi", "mm"}},
      // The other unit unknown, or none: every name, nearest first.
      {"kmx", "zz", {"km", "kmh", "cm", "kg", "m"}},
      {"kmx", "", {"km", "kmh", "cm", "kg", "m"}},
      // Letter case first.
      {"KM", "m", {"km", "cm", "m", "mm", "um"}},
      // Fewer than five in the quantity: all of them.
      {"kelvin", "C", {"K", "C", "F"}},
      {"grama", "kilo", {"g", "kg", "kilo"}},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(lahimmat_yhteydessa(kanta, t.nimi, t.toinen), t.odotetut)
        << t.nimi << " " << t.toinen;
  }
}

TEST_F(Vihje, RivistaJaKannastaPaateltySyy) {
  struct Tapaus {
    std::string rivi;
    std::string vihje;
  };
  const std::string merkki = "' ei kuulu yksikön nimeen";
  const std::string luku = "' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3";
  const std::string muoto = "pyyntö on LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'";
  const std::vector<Tapaus> tapaukset = {
      // A unit the rule base lacks, in either position; the source first.
      {"5 kmx m", "yksikköä 'kmx' ei ole tietokannassa; lähimmät: km, cm, m, mi, mm"},
      {"5 m kmx", "yksikköä 'kmx' ei ole tietokannassa; lähimmät: km, cm, m, mi, mm"},
      // Both unknown: only a request of the nearest names that answers.
      {"5 KM M", "yksiköitä 'KM' ja 'M' ei ole tietokannassa; kirjoita '5 km m'"},
      {"5 kmx zz", "yksiköitä 'kmx' ja 'zz' ei ole tietokannassa"},
      // Both known, in two quantities.
      {" 5 km kg ",
       "mikään sääntö ei yhdistä yksiköitä 'km' ja 'kg'; km muuntuu esim. yksiköiksi m, cm, mm "
       "ja kg yksiköiksi g, kilo"},
      // Malformed, with a cause that can be named.
      {"1,5 km m", "desimaalierotin on piste: 1.5"},
      {"-1,25e3km m", "desimaalierotin on piste: -1.25e3"},
      {"3 kyynärä m", kVainKirjaimia + "; kirjoita 'kyynara'"},
      {"3 m KYYNÄRÄ", kVainKirjaimia + "; kirjoita 'kyynara'"},
      {"3 k\xe4 m", kVainKirjaimia},
      {"20 °C F", "merkki '°" + merkki + "; kirjoita 'C'"},
      {"20 °c F", "merkki '°" + merkki + "; kirjoita 'C'"},
      {"20 C °", "merkki '°" + merkki},
      {"5 µm m", "merkki 'µ" + merkki + "; kirjoita 'um'"},
      {"5 μm m", "merkki 'μ" + merkki + "; kirjoita 'um'"},
      {"100 km/h mps", "merkki '/" + merkki + "; kirjoita 'kmh'"},
      {"100 km/t mps", "merkki '/" + merkki + "; kirjoita 'kmh'"},
      {"100 km/h m/s", "merkki '/" + merkki + "; kirjoita '100 kmh mps'"},
      {"1 m/s kmh", "merkki '/" + merkki + "; kirjoita 'mps'"},
      {"1 mi/h kmh", "merkki '/" + merkki + "; kirjoita 'mph'"},
      {"1 kg/m m", "merkki '/" + merkki},
      {"1e999 km m", "luku '1e999" + luku},
      {"1..5 km m", "luku '1..5" + luku},
      {"5e km m", "luku '5e" + luku},
      {"1/2 km m", "luku '1/2" + luku},
      {"- km m", "luku '-" + luku},
      // The shape of the line: the form, or the line mended.
      {"", muoto},
      {"5", "yksiköt puuttuvat; " + muoto},
      {"5 km", "tulosyksikkö puuttuu; esim. '5 km m'"},
      {"km m", "luku puuttuu: kirjoita '1 km m'"},
      {"km 5 m", "luku ensin: kirjoita '5 km m'"},
      {"5 km m s", "ylimääräisiä sanoja: kirjoita '5 km m'"},
      {"5 km to m", "ylimääräisiä sanoja: kirjoita '5 km m'"},
      {"1 000 m km", "luvussa ei ole välilyöntejä: kirjoita '1000 m km'"},
      {"5 x\x1by m m", "liikaa sanoja; " + muoto},
      {"5 m4 m", "yksikön nimi on kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3, esim. '5 km m'"},
      {"5,km m", "yksikön nimi on kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3, esim. '5 km m'"},
      {"help", "pyyntö: LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'; lopetus Ctrl-D; man muunnos"},
      {"QUIT", "lopetus Ctrl-D; pyyntö: LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'; man muunnos"},
      // Lines that convert have nothing wrong.
      {"5 km m", ""},
      {"5 m m", ""},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(vihje(kanta, t.rivi), t.vihje) << "'" << t.rivi << "'";
}

// A rule base without rules has no example to show, and none is made up.
TEST(VihjeTyhjassaKannassa, MuotoIlmanEsimerkkia) {
  const Saantokanta tyhja;
  EXPECT_EQ(vihje(tyhja, "5"), "yksiköt puuttuvat; pyyntö on LUKU YKSIKKÖ TULOSYKSIKKÖ");
  EXPECT_TRUE(neuvo(tyhja, "help").pyynnot.empty());
}

TEST(VihjeenRivit, SanojenValistaKahdelleRiville) {
  using Rivit = std::vector<std::string>;
  struct Tapaus {
    std::string teksti;
    std::size_t sarakkeet;
    Rivit odotetut;
  };
  const std::vector<Tapaus> tapaukset = {
      {"lyhyt vihje", 80, {"  lyhyt vihje"}},
      // Columns, not bytes: ä and – are one column each.
      {"ää ää ää", 10, {"  ää ää ää"}},
      {"yksi kaksi kolme", 12, {}},  // narrower than 20 is taken as 20
      {"aaaa bbbb cccc dddd eeee ffff", 20, {"  aaaa bbbb cccc", "  dddd eeee ffff"}},
      {"aaaa bbbb cccc dddd eeee ffff gggg hhhh", 20, {"  aaaa bbbb cccc", "  dddd eeee ffff…"}},
      // A word longer than the line is cut at a character.
      {std::string(30, 'x'), 20, {"  " + std::string(18, 'x'), "  " + std::string(12, 'x')}},
  };
  for (const Tapaus& t : tapaukset) {
    const Rivit odotetut = t.odotetut.empty() ? Rivit{"  " + t.teksti} : t.odotetut;
    EXPECT_EQ(vihjeen_rivit(t.teksti, t.sarakkeet), odotetut) << t.teksti;
  }
}

// The request whole, unless it differs from rivi, word for word, in one
// word only: then that word.
std::string uusi_sana(const std::string& rivi, const std::string& pyynto) {
  const auto sanoiksi = [](const std::string& teksti) {
    std::istringstream virta(teksti);
    std::vector<std::string> sanat;
    for (std::string sana; virta >> sana;) sanat.push_back(sana);
    return sanat;
  };
  const std::vector<std::string> vanhat = sanoiksi(rivi);
  const std::vector<std::string> uudet = sanoiksi(pyynto);
  if (vanhat.size() != uudet.size()) return pyynto;
  std::vector<std::string> erit;
  for (std::size_t i = 0; i < uudet.size(); ++i) {
    if (uudet[i] != vanhat[i]) erit.push_back(uudet[i]);
  }
  return erit.size() == 1 ? erit[0] : pyynto;
}

// The bundled database, as a new user meets it.
class VihjeKannassa : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kanta = new Saantokanta;
    ASSERT_TRUE(lue_kanta(*kanta, polku.c_str()));
  }
  static void TearDownTestSuite() { delete kanta; }

  // Every request the hints of rivit suggest, run through a pipe into the
  // program on the bundled database: each must answer, with a number on
  // standard output and nothing on standard error. Returns how many.
  static std::size_t tarkista_ehdotukset(const std::vector<std::string>& rivit) {
    std::string syote;
    std::size_t maara = 0;
    for (const std::string& rivi : rivit) {
      const Neuvo n = neuvo(*kanta, rivi);
      EXPECT_FALSE(n.teksti.empty()) << "no hint for '" << rivi << "'";
      for (const std::string& pyynto : n.pyynnot) {
        // The text names the request, or the name it puts in place of one.
        EXPECT_NE(n.teksti.find(uusi_sana(rivi, pyynto)), std::string::npos)
            << "'" << rivi << "': " << n.teksti << " does not show " << pyynto;
        syote += pyynto + "\n";
        ++maara;
      }
    }
    TilapainenKansio kansio{"muunnos-vihje"};
    const Ajo ajo = aja_ohjelma(kansio, {MUUNNOS_OHJELMA, polku}, syote);
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.virheet, "");
    std::size_t vastauksia = 0;
    for (std::size_t kohta = ajo.tuloste.find("muunnos> "); kohta != std::string::npos;
         kohta = ajo.tuloste.find("muunnos> ", kohta + 1)) {
      const char seuraava = ajo.tuloste[kohta + 9];
      if (std::isdigit(static_cast<unsigned char>(seuraava)) || seuraava == '-') ++vastauksia;
    }
    EXPECT_EQ(vastauksia, maara);
    return maara;
  }

  static inline const std::string polku = std::string(MUUNNOS_DATA) + "/yksikot.txt";
  static inline Saantokanta* kanta = nullptr;
};

// Each kind of mistake, on the bundled database: the hint holds the
// fragment.
TEST_F(VihjeKannassa, JokaVirheelleVihje) {
  struct Tapaus {
    std::string rivi, osa;
  };
  const std::vector<Tapaus> tapaukset = {
      {"help", "LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'; lopetus Ctrl-D; man muunnos"},
      {"?", "lopetus Ctrl-D"},
      {"exit", "lopetus Ctrl-D"},
      {"q", "lopetus Ctrl-D"},
      {"km m", "kirjoita '1 km m'"},
      {"5 km", "esim. '5 km m'"},
      {"5", "esim. '5 km m'"},
      {"5 km to m", "kirjoita '5 km m'"},
      {"5 km m extra", "kirjoita '5 km m'"},
      {"1 000 m km", "kirjoita '1000 m km'"},
      {"5eV J", "kirjoita '5 eV J'"},
      {"1 KM m", "lähimmät: km,"},
      {"1 KB B", "lähimmät: kB,"},
      {"1 kilometriä m", "kirjoita 'kilometri'"},
      {"2 sylä m", "kirjoita 'syli'"},
      {"1 kilometria m", "lähimmät: kilometri,"},
      {"1 °c F", "kirjoita 'C'"},
      {"1 °f C", "kirjoita 'F'"},
      {"1 °F C", "kirjoita 'F'"},
      {"90 ° rad", "kirjoita 'deg'"},
      {"1 m² cm2", "kirjoita 'm2'"},
      {"1 m³ l", "kirjoita 'm3'"},
      {"1 Å nm", "kirjoita 'angstrom'"},
      {"100 km/t mps", "kirjoita 'kmh'"},
      {"100 km/h mps", "kirjoita 'kmh'"},
      {"1 unssi g", "unssi: 'oz' (28.3 g) tai 'ozt' (31.1 g, troijan)"},
      {"1 gallona l", "'gal' (3.79 l, Yhdysvaltain) tai 'impgal' (4.55 l, brittiläinen)"},
      {"1 tynnyri l", "'bbl' (159 l, öljytynnyri)"},
      {"1 kuppi ml", "'cup' (237 ml, Yhdysvaltain)"},
      {"5 t min", "'t' on tässä tonni; tunti on 'h'"},
      {"5 km kg", "mikään sääntö ei yhdistä"},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_NE(vihje(*kanta, t.rivi).find(t.osa), std::string::npos)
        << "'" << t.rivi << "': " << vihje(*kanta, t.rivi);
  }
  // The speed of light is never offered for a Celsius degree, nor the
  // kilotonne for a carat.
  EXPECT_EQ(vihje(*kanta, "1 °c F").find("'c'"), std::string::npos);
  EXPECT_EQ(vihje(*kanta, "1 karaatti mg"), "");
}

// Every request a hint suggests answers through a pipe: for mistyped lines,
// and for every name of the database with its letter case changed and with
// one letter replaced by ä.
TEST_F(VihjeKannassa, JokainenEhdotusVastaa) {
  std::vector<std::string> rivit = {
      "help",      "km m",        "5 km",           "5 km to m",      "1 000 m km",
      "5eV J",     "1 KM m",      "1 kilometriä m", "2 sylä m",       "1 °c F",
      "90 ° rad",  "1 m² cm2",    "1 Å nm",         "100 km/t mps",   "100 km/h m/s",
      "1 unssi g", "1 gallona l", "5 t min",        "1 kilometria m", "1,5 km m",
      "5 KM M",    "km 5 m",      "5 m4 m",         "1 kuppi dl",     "1 aste rad",
  };
  for (const std::string& nimi : kanta->hae_nimet_alkaen("")) {
    const std::vector<std::string> kohteet = kanta->saavutettavat(nimi);
    if (kohteet.empty()) continue;
    std::string koko = nimi;
    for (char& merkki : koko) {
      merkki = std::isupper(static_cast<unsigned char>(merkki))
                   ? static_cast<char>(std::tolower(static_cast<unsigned char>(merkki)))
                   : static_cast<char>(std::toupper(static_cast<unsigned char>(merkki)));
    }
    std::string aalla = nimi;
    aalla.replace(aalla.size() / 2, 1, "\xc3\xa4");
    for (const std::string& muunnettu : {koko, aalla}) {
      const std::string rivi = "1 " + muunnettu + " " + kohteet.front();
      if (vihje(*kanta, rivi).empty()) continue;  // another unit of the database
      rivit.push_back(rivi);
    }
  }
  const std::size_t maara = tarkista_ehdotukset(rivit);
  std::cout << "suggested requests checked to answer: " << maara << " (from " << rivit.size()
            << " lines)\n";
  EXPECT_GT(maara, rivit.size());
}

}  // namespace
