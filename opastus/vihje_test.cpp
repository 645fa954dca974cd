#include "opastus/vihje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "opastus/ehdotus.h"

namespace {

// The hint of a line as the dialogue asks for it, after the handler's parse.
std::string vihje(const Saantokanta& kanta, const std::string& rivi) {
  return neuvo(kanta, rivi).teksti;
}

// The explainer's reason for a character of nimi that is no letter a–z, or
// for a sign in it.
std::string kirjain(const std::string& nimi, const std::string& merkki) {
  return "yksikön '" + nimi + "' " + merkki + " ei ole kirjain a–z tai A–Z";
}
std::string merkki(const std::string& nimi, const std::string& merkki) {
  return "yksikön '" + nimi + "' merkki '" + merkki + "' ei kuulu nimeen";
}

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

TEST_F(Vihje, EhdotuksetMuunnoksenToisenYksikonSuureestaJaLahelta) {
  using Nimet = std::vector<std::string>;
  struct Tapaus {
    std::string nimi, toinen;
    Nimet odotetut;
  };
  const std::vector<Tapaus> tapaukset = {
      // Among the lengths, with m itself: kmh is near kmx, but no length.
      {"kmx", "m", {"km"}},
      // The other unit unknown, or none: every name, nearest first.
      {"kmx", "zz", {"km", "kmh"}},
      {"kmx", "", {"km", "kmh"}},
      // Letter case first; cm and m are too far from a name this short.
      {"KM", "m", {"km"}},
      {"mmi", "m", {"mi", "mm"}},
      // Near nothing: no name at all rather than the temperatures.
      {"kelvin", "C", {}},
      {"grama", "kilo", {}},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(ehdotukset(kanta, t.nimi, t.toinen.empty() ? nullptr : &t.toinen), t.odotetut)
        << t.nimi << " " << t.toinen;
  }
}

TEST_F(Vihje, RivistaJaKannastaPaateltySyy) {
  struct Tapaus {
    std::string rivi;
    std::string vihje;
  };
  const std::string luku = "' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3";
  const std::string muoto = "pyyntö on LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'";
  const std::vector<Tapaus> tapaukset = {
      // A unit the rule base lacks, in either position; the source first.
      {"5 kmx m", "yksikköä 'kmx' ei ole tietokannassa; lähimmät: km"},
      {"5 m kmx", "yksikköä 'kmx' ei ole tietokannassa; lähimmät: km"},
      // Both unknown: only a request of the nearest names that answers.
      {"5 KM M", "yksiköitä 'KM' ja 'M' ei ole tietokannassa; kirjoita '5 km m'"},
      {"5 kmx zz", "yksiköitä 'kmx' ja 'zz' ei ole tietokannassa; nimet näkyvät Tab-näppäimellä tai: "
       "muunnos-tarkista TIETOKANTA YKSIKKÖ"},
      // A name of the base but for its letter case, in another quantity than
      // the other unit: it, not the other quantity's nearest names.
      {"5 km KG",
       "yksikköä 'KG' ei ole tietokannassa; on 'kg', mutta mikään sääntö ei yhdistä yksiköitä "
       "'km' ja 'kg'"},
      {"5 KG km",
       "yksikköä 'KG' ei ole tietokannassa; on 'kg', mutta mikään sääntö ei yhdistä yksiköitä "
       "'kg' ja 'km'"},
      // Both known, in two quantities.
      {" 5 km kg ",
       "mikään sääntö ei yhdistä yksiköitä 'km' ja 'kg'; km muuntuu esim. yksiköiksi m, cm, mm "
       "ja kg yksiköiksi g, kilo"},
      // Malformed, with a cause that can be named.
      {"1,5 km m", "desimaalierotin on piste: 1.5"},
      {"-1,25e3km m", "desimaalierotin on piste: -1.25e3"},
      {"3 kyynärä m", kirjain("kyynärä", "merkki 'ä'") + "; kirjoita 'kyynara'"},
      {"3 m KYYNÄRÄ", kirjain("KYYNÄRÄ", "merkki 'Ä'") + "; kirjoita 'kyynara'"},
      {"3 k\xe4 m", kirjain("k\xe4", "tavu 0xE4")},
      {"20 °C F", merkki("°C", "°") + "; kirjoita 'C'"},
      {"20 °c F", merkki("°c", "°") + "; kirjoita 'C'"},
      {"20 C °", merkki("°", "°")},
      {"5 µm m", merkki("µm", "µ") + "; kirjoita 'um'"},
      {"5 μm m", merkki("μm", "μ") + "; kirjoita 'um'"},
      {"100 km/h mps", merkki("km/h", "/") + "; kirjoita 'kmh'"},
      {"100 km/t mps", merkki("km/t", "/") + "; kirjoita 'kmh'"},
      {"100 km/h m/s", merkki("km/h", "/") + "; kirjoita '100 kmh mps'"},
      {"1 m/s kmh", merkki("m/s", "/") + "; kirjoita 'mps'"},
      {"1 mi/h kmh", merkki("mi/h", "/") + "; kirjoita 'mph'"},
      {"1 kg/m m", merkki("kg/m", "/")},
      {"1e999 km m", "luku '1e999" + luku},
      {"1..5 km m", "luku '1..5" + luku},
      {"5e km m", "luku '5e" + luku},
      {"1/2 km m", "luku '1/2" + luku},
      {"- km m", "luku '-" + luku},
      // A space that is no blank to the parser (no-break, narrow no-break,
      // thin): named, with the line of blanks that answers, or the hint of
      // that line. Never '1 m km' for a thousands space: another number.
      {"5\xc2\xa0km m", "merkki U+00A0 ei ole tavallinen välilyönti: kirjoita '5 km m'"},
      {"5 km\xe2\x80\xafm\xe2\x80\x89",
       "merkki U+202F ei ole tavallinen välilyönti: kirjoita '5 km m'"},
      {"1\xc2\xa0"
       "000 m km",
       "merkki U+00A0 ei ole tavallinen välilyönti; luvussa ei ole välilyöntejä: kirjoita "
       "'1000 m km'"},
      {"5\xc2\xa0kmx m",
       "merkki U+00A0 ei ole tavallinen välilyönti; yksikköä 'kmx' ei ole tietokannassa; "
       "lähimmät: km"},
      // A minus sign or an en dash for the hyphen-minus.
      {"\xe2\x88\x92"
       "40 C F",
       "merkki U+2212 ei ole tavallinen miinus: kirjoita '-40 C F'"},
      {"\xe2\x80\x93"
       "1e3 km kmx",
       "merkki U+2013 ei ole tavallinen miinus; yksikköä 'kmx' ei ole tietokannassa; lähimmät: km"},
      // The shape of the line: the form, or the line mended.
      {"", muoto},
      {"5", "yksiköt puuttuvat; " + muoto},
      {"5 km", "tulosyksikkö puuttuu; esim. '5 km m'"},
      {"km m", "luku puuttuu: kirjoita '1 km m'"},
      {"km 5 m", "luku ensin: kirjoita '5 km m'"},
      {"5 km m s", "ylimääräisiä sanoja: kirjoita '5 km m'"},
      {"5 km to m", "sana 'to' ei kuulu pyyntöön; kirjoita '5 km m'"},
      {"1 000 m km", "luvussa ei ole välilyöntejä: kirjoita '1000 m km'"},
      {"5 x\x1by m m", "liikaa sanoja; " + muoto},
      {"5 m4 m", "'m4' ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3, esim. '5 km m'"},
      {"5,km m", merkki(",km", ",") + ", esim. '5 km m'"},
      {"help", "pyyntö: LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'; lopetus Ctrl-D; man muunnos"},
      {"QUIT", "lopetus Ctrl-D; pyyntö: LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'; man muunnos"},
      // Lines that convert have nothing wrong.
      {"5 km m", ""},
      {"5 m m", ""},
      // The parse stops at a line feed, which a line from the prompt never
      // holds: a no-break space after it is nothing wrong either.
      {"5 km m\n\xc2\xa0", ""},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(vihje(kanta, t.rivi, jasentele_pyynto(t.rivi)), t.vihje) << "'" << t.rivi << "'";
}

// A name of the database as long as a hostile file makes it is shortened in
// the list of nearest names, as names in messages are, to 40 bytes and "…".
TEST(VihjeLuettelo, PitkaNimiLyhennetaan) {
  const std::string pitka = "x" + std::string(100000, 'a');
  // A name the hint compares with the typed one is at most 64 bytes.
  const std::string kohtalainen = "x" + std::string(60, 'a');
  Saantokanta kanta;
  for (const std::string& rivi :
       {"km = 2 * " + pitka, "km = 3 * " + kohtalainen, std::string("kg = 1000 * g")}) {
    ASSERT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
  }
  EXPECT_EQ(vihje(kanta, "5 km kg", jasentele_pyynto("5 km kg")),
            "mikään sääntö ei yhdistä yksiköitä 'km' ja 'kg'; km muuntuu esim. yksiköiksi " +
                kohtalainen.substr(0, 40) + "…, " + pitka.substr(0, 40) + "… ja kg yksiköiksi g");
  const std::string rivi = "5 " + kohtalainen + "b km";
  EXPECT_EQ(vihje(kanta, rivi, jasentele_pyynto(rivi)),
            "yksikköä '" + kohtalainen + "b' ei ole tietokannassa; lähimmät: " +
                kohtalainen.substr(0, 40) + "…");
}

// A slash between two units means "per": m/s is mps, not ms, the
// millisecond, though the base holds both.
TEST(VihjeKauttaviiva, PerEnnenYhdistettya) {
  Saantokanta kanta;
  for (const char* rivi : {"m = 1000 * km", "s = 0.001 * ms", "kmh = 3.6 * mps"}) {
    ASSERT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
  }
  EXPECT_EQ(vihje(kanta, "5 m/s kmh", jasentele_pyynto("5 m/s kmh")),
            "yksikön 'm/s' merkki '/' ei kuulu nimeen; kirjoita 'mps'");
}

// A power written with a caret, as in m^2, is the name's suffix digit.
TEST(VihjePotenssi, HattuEnnenNumeroa) {
  Saantokanta kanta;
  for (const char* rivi : {"m2 = 0.0001 * cm2", "m3 = 0.001 * l"}) {
    ASSERT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
  }
  struct Tapaus {
    std::string rivi, vihje;
  };
  const std::string kirjoita = " ei kuulu nimeen; kirjoita ";
  const std::vector<Tapaus> tapaukset = {
      {"1 m^2 cm2", "yksikön 'm^2' merkki '^'" + kirjoita + "'m2'"},
      {"1 l m^3", "yksikön 'm^3' merkki '^'" + kirjoita + "'m3'"},
      {"1 m^2 cm^2", "yksikön 'm^2' merkki '^'" + kirjoita + "'1 m2 cm2'"},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(vihje(kanta, t.rivi), t.vihje) << t.rivi;
}

// A rule base without rules has no example to show, and none is made up.
TEST(VihjeTyhjassaKannassa, MuotoIlmanEsimerkkia) {
  const Saantokanta tyhja;
  EXPECT_EQ(vihje(tyhja, "5"), "yksiköt puuttuvat; pyyntö on LUKU YKSIKKÖ TULOSYKSIKKÖ");
  EXPECT_TRUE(neuvo(tyhja, "help").pyynnot.empty());
}

}  // namespace
