// The hints on the bundled database, as a new user meets them: every
// refused line gets one, and every request a hint suggests answers when it
// is run through a pipe into the built program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lataus/lataus.h"
#include "opastus/vihje.h"
#include "opastus/voikko.h"
#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

// The hint of a line as the dialogue asks for it, after the handler's parse.
std::string vihje(const Saantokanta& kanta, const std::string& rivi) {
  return neuvo(kanta, rivi).teksti;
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

// The bundled database, as a new user meets it, with the base forms of
// Finnish words that the programs' hints have.
class VihjeKannassa : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    aseta_voikon_liitanta(jarjestelman_liitanta());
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

// The no-break space, U+00A0, as a Finnish text may give it between a
// number and its unit or between thousands.
const std::string kSitova = "\xc2\xa0";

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
      {"1 KM m", "kirjoita 'km'"},
      {"1 KB B", "kirjoita 'kB'"},
      {"1 kilometriä m", "kirjoita 'kilometri'"},
      {"2 sylä m", "kirjoita 'syli'"},
      {"1 kilometria m", "lähimmät: kilometri"},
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
      {"1 km KG", "on 'kg', mutta mikään sääntö ei yhdistä yksiköitä 'km' ja 'kg'"},
      {"1 m^2 cm^2", "kirjoita '1 m2 cm2'"},
      {"5" + kSitova + "km m", "U+00A0 ei ole tavallinen välilyönti: kirjoita '5 km m'"},
      {"1" + kSitova + "000 m km", "kirjoita '1000 m km'"},
      {"\xe2\x88\x92"
       "40 C F",
       "U+2212 ei ole tavallinen miinus: kirjoita '-40 C F'"},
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
  rivit.insert(rivit.end(), {"1 m^2 cm^2", "5" + kSitova + "km m", "1" + kSitova + "000 m km",
                             "\xe2\x88\x92"
                             "40 C F"});
  // A name in another letter case is always near: each of those lines
  // suggests at least one request. A letter replaced by ä may leave a short
  // name near none, and its line suggests nothing.
  std::size_t tapausvaihtoja = 0;
  for (const std::string& nimi : kanta->hae_nimet_alkaen("")) {
    const std::vector<std::string> kohteet = kanta->saavutettavat(nimi);
    if (kohteet.empty()) continue;
    std::string koko = nimi;
    for (char& merkki : koko) {
      merkki = std::isupper(static_cast<unsigned char>(merkki))
                   ? static_cast<char>(std::tolower(static_cast<unsigned char>(merkki)))
                   : static_cast<char>(std::toupper(static_cast<unsigned char>(merkki)));
    }
    tapausvaihtoja += vihje(*kanta, "1 " + koko + " " + kohteet.front()).empty() ? 0 : 1;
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
  EXPECT_GT(maara, tapausvaihtoja);
}

// The ways people write a request, on the bundled database: the first
// request each hint suggests is the one meant, and every one answers.
TEST_F(VihjeKannassa, IhmistenTapaKirjoittaaPyynto) {
  struct Tapaus {
    std::string rivi, pyynto;
  };
  const std::vector<Tapaus> tapaukset = {
      // Connecting words, though in is also the inch, and leading verbs.
      {"5 km in m", "5 km m"},
      {"5 km to m", "5 km m"},
      {"5 km -> m", "5 km m"},
      {"5 km = m", "5 km m"},
      {"5 km muotoon m", "5 km m"},
      {"convert 5 km to m", "5 km m"},
      {"muunna 5 km m", "5 km m"},
      {"Laske 5 km m", "5 km m"},
      // The number: separators, fractions, a sign apart.
      {"1'000 m km", "1000 m km"},
      {"1_000 m km", "1000 m km"},
      {"1,000 m km", "1000 m km"},
      {"½ kg g", "0.5 kg g"},
      {"1½ kg g", "1.5 kg g"},
      {"- 40 C F", "-40 C F"},
      // A glued line, split where one split converts.
      {"5kmm", "5 km m"},
      {"100 CF", "100 C F"},
      // Letter case on both names at once.
      {"100 c f", "100 C F"},
      {"2 KM/H MPH", "2 kmh mph"},
      // Compatibility characters, colon endings, two-word names.
      {"100 ℃ ℉", "100 C F"},
      {"5 ㎞ m", "5 km m"},
      {"5 km:ä m", "5 km m"},
      {"5 m:nä cm", "5 m cm"},
      {"1 fl oz ml", "1 floz ml"},
      // Names people expect.
      {"1 NM km", "1 nmi km"},
      {"1 Cal J", "1 kcal J"},
      {"1 ton kg", "1 t kg"},
      {"1 sentti mm", "1 cm mm"},
      {"1 kuutio l", "1 m3 l"},
      {"1 Mb kB", "1 Mbit kB"},
      // Inflected Finnish by its base form, English plurals.
      {"5 km metreinä", "5 km metri"},
      {"3 metriä jalkoina", "3 metri jalka"},
      {"5 kilometreiksi m", "5 kilometri m"},
      {"2 tunnissa min", "2 tunti min"},
      {"3 tynnyriä l", "3 bbl l"},
      {"2 unssia g", "2 oz g"},
      {"20 astetta F", "20 C F"},
      {"2 meters ft", "2 m ft"},
      {"3 pounds kg", "3 lb kg"},
      {"12 inches cm", "12 inch cm"},
  };
  std::vector<std::string> rivit;
  for (const Tapaus& t : tapaukset) {
    const Neuvo n = neuvo(*kanta, t.rivi);
    ASSERT_FALSE(n.pyynnot.empty()) << "'" << t.rivi << "': " << n.teksti;
    EXPECT_EQ(n.pyynnot.front(), t.pyynto) << "'" << t.rivi << "': " << n.teksti;
    rivit.push_back(t.rivi);
  }
  EXPECT_GE(tarkista_ehdotukset(rivit), rivit.size());
}

// Lines that no unit of the database can mean, and lines whose number the
// hint cannot know: a hint, never a suggested request.
TEST_F(VihjeKannassa, EiEhdotustaAlanUlkopuolelle) {
  const std::vector<std::string> rivit = {
      "100 euro dollari", "100 dollar euro",  "10 EUR USD",    "12 UTC EET",
      "5 GMT CET",        "5 omena päärynä",  "3 kissa koira", "1 talo auto",
      "2 olutta viiniä",  "1 bitcoin euro",   "0x10 m km",     "1 5 km m",
      "1 kuukausi d",     "1 kortteli cm",    "1 month d",     "10 jeniä euroa",
  };
  for (const std::string& rivi : rivit) {
    const Neuvo n = neuvo(*kanta, rivi);
    EXPECT_FALSE(n.teksti.empty()) << "'" << rivi << "'";
    EXPECT_TRUE(n.pyynnot.empty()) << "'" << rivi << "': " << n.teksti;
  }
  EXPECT_NE(vihje(*kanta, "1 kuukausi d").find("kuukaudet ovat eri pitkiä"), std::string::npos);
  EXPECT_NE(vihje(*kanta, "1 kortteli cm").find("sekä pituus"), std::string::npos);
}

// Digits split by blanks are joined only in groups of three: "1 5 km m" is
// two numbers, never 15.
TEST_F(VihjeKannassa, TuhannetVainKolmenRyhmina) {
  EXPECT_EQ(neuvo(*kanta, "1 000 m km").pyynnot, std::vector<std::string>{"1000 m km"});
  EXPECT_EQ(neuvo(*kanta, "12 500 000 m km").pyynnot,
            std::vector<std::string>{"12500000 m km"});
  for (const char* rivi : {"1 5 km m", "1 50 km m", "1 5000 m km", "1000 000 m km"}) {
    EXPECT_TRUE(neuvo(*kanta, rivi).pyynnot.empty()) << rivi << ": " << vihje(*kanta, rivi);
  }
}

// U+212B ANGSTROM SIGN is the ångström as much as the letter Å is.
TEST_F(VihjeKannassa, AngstrominMerkki) {
  for (const char* rivi : {"1 \xc3\x85 nm", "1 \xe2\x84\xab nm"}) {
    const Neuvo n = neuvo(*kanta, rivi);
    EXPECT_EQ(n.pyynnot, std::vector<std::string>{"1 angstrom nm"}) << rivi << ": " << n.teksti;
  }
}

// The names the checker offers for a mistaken unit, read from its error
// line: those quoted after "lähimmät:" or "tarkoititko".
std::vector<std::string> tarkistimen_nimet(const std::string& virheet) {
  std::vector<std::string> nimet;
  for (const char* alku : {"lähimmät: ", "tarkoititko "}) {
    const std::size_t kohta = virheet.find(alku);
    if (kohta == std::string::npos) continue;
    const std::string loput = virheet.substr(kohta, virheet.find('\n', kohta) - kohta);
    for (std::size_t i = loput.find('\''); i != std::string::npos;) {
      const std::size_t loppu = loput.find('\'', i + 1);
      nimet.push_back(loput.substr(i + 1, loppu - i - 1));
      i = loput.find('\'', loppu + 1);
    }
  }
  return nimet;
}

// For the same mistaken unit, with the same other unit, muunnos's hint and
// muunnos-tarkista's route mode name the same units, in the same order.
TEST_F(VihjeKannassa, OhjelmatNimeavatSamatYksikot) {
  struct Tapaus {
    std::string nimi, toinen;
  };
  const std::vector<Tapaus> tapaukset = {
      {"KM", "m"},      {"kilometria", "m"}, {"NM", "km"},    {"Cal", "J"},
      {"ton", "kg"},    {"kgg", "g"},        {"°C", "F"},     {"km/h", "mps"},
      {"MPH", "kmh"},   {"jalkoina", "m"},   {"metreinä", "km"}, {"KG", "m"},
      {"euro", "m"},    {"sentti", "mm"},    {"°F", "C"},     {"kuutio", "l"},
  };
  TilapainenKansio kansio{"muunnos-tarkista-nimet"};
  for (const Tapaus& t : tapaukset) {
    const Neuvo n = neuvo(*kanta, "1 " + t.nimi + " " + t.toinen);
    std::vector<std::string> muunnoksen;
    for (const std::string& pyynto : n.pyynnot) {
      const std::size_t alku = pyynto.find(' ') + 1;
      muunnoksen.push_back(pyynto.substr(alku, pyynto.find(' ', alku) - alku));
    }
    const Ajo ajo = aja_ohjelma(kansio, {TARKISTA_OHJELMA, polku, t.nimi, t.toinen}, "");
    EXPECT_NE(ajo.tila, 0) << t.nimi;
    EXPECT_EQ(tarkistimen_nimet(ajo.virheet), muunnoksen)
        << t.nimi << " " << t.toinen << "\nmuunnos: " << n.teksti << "\ntarkistin: " << ajo.virheet;
  }
  // Where muunnos mends the known unit too (c is the speed of light), the
  // checker names the route it reads.
  EXPECT_EQ(neuvo(*kanta, "1 c f").pyynnot, std::vector<std::string>{"1 C F"});
  const Ajo ajo = aja_ohjelma(kansio, {TARKISTA_OHJELMA, polku, "c", "f"}, "");
  EXPECT_NE(ajo.virheet.find("; reitti on yksiköstä 'C' yksikköön 'F'\n"), std::string::npos)
      << ajo.virheet;
}

// The reason a text gives for a bad name: from the name, quoted, up to the
// suggestion, the example or the finding's code that follows it. The word
// before the name says whose it is, which a rule line tells and a request
// does not.
std::string nimen_syy(const std::string& teksti, const std::string& nimi) {
  const std::size_t alku = teksti.find("'" + nimi + "'");
  if (alku == std::string::npos) return "(no '" + nimi + "' in: " + teksti + ")";
  std::size_t loppu = teksti.size();
  for (const char* jatko : {"; ", ", esim. ", " [MT", "\n"}) {
    loppu = std::min(loppu, teksti.find(jatko, alku));
  }
  return teksti.substr(alku, loppu - alku);
}

// For the same bad name, muunnos's hint and each mode of muunnos-tarkista
// give the same reason: its route mode and list mode for a name given on
// the command line, its name check for the name as a rule line's source.
TEST_F(VihjeKannassa, OhjelmatSelittavatSamanSyyn) {
  const std::vector<std::string> nimet = {
      "km\xc3\xb6",   "\xc2\xb0" "C",     "km/h",          "m\xc2\xb2",
      "\xe2\x84\x83", "\xc2\xb5m",       "km:\xc3\xa4", "m4",
      "k_m",          "\xc3\x85",         "k`m",           "mi^2",
  };
  TilapainenKansio kansio{"muunnos-tarkista-syyt"};
  for (const std::string& nimi : nimet) {
    const std::string muunnos = nimen_syy(vihje(*kanta, "1 " + nimi + " m"), nimi);
    EXPECT_NE(muunnos.find(" ei "), std::string::npos) << nimi << ": " << muunnos;
    const Ajo reitti = aja_ohjelma(kansio, {TARKISTA_OHJELMA, polku, nimi, "m"}, "");
    const Ajo luettelo = aja_ohjelma(kansio, {TARKISTA_OHJELMA, polku, nimi}, "");
    const std::string saanto = kansio.kirjoita("kanta.txt", "m = 2 * " + nimi + "\n");
    const Ajo tarkistus = aja_ohjelma(kansio, {TARKISTA_OHJELMA, saanto}, "");
    EXPECT_EQ(nimen_syy(reitti.virheet, nimi), muunnos) << nimi;
    EXPECT_EQ(nimen_syy(luettelo.virheet, nimi), muunnos) << nimi;
    EXPECT_EQ(nimen_syy(tarkistus.tuloste + tarkistus.virheet, nimi), muunnos) << nimi;
  }
}

}  // namespace
