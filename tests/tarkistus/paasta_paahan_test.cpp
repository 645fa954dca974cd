// muunnos-tarkista run as a process on database files, its output and exit
// status compared with the exact expected text; for the route display, also
// with what muunnos itself answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/paate.h"
#include "tests/tuki/tilapainen_kansio.h"
#include "util/asan.h"

namespace {

class PaastaPaahan : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kansio.kunnossa()); }

  std::string kirjoita(const std::string& sisalto) { return kansio.kirjoita("kanta.txt", sisalto); }

  // Runs the program with the arguments and standard input.
  Ajo aja(const std::string& ohjelma, const std::vector<std::string>& argumentit,
          const std::string& syote = "") {
    std::vector<std::string> komento = {ohjelma};
    komento.insert(komento.end(), argumentit.begin(), argumentit.end());
    return aja_ohjelma(kansio, komento, syote);
  }

  TilapainenKansio kansio{"tarkistus_testi"};
};

// The expected text with every "@" replaced by the database's path.
std::string polun_kanssa(std::string teksti, const std::string& polku) {
  for (auto kohta = teksti.find('@'); kohta != std::string::npos; kohta = teksti.find('@', kohta)) {
    teksti.replace(kohta, 1, polku);
    kohta += polku.size();
  }
  return teksti;
}

TEST_F(PaastaPaahan, EhjaKantaVainYhteenveto) {
  const std::string polku = kirjoita(
      "// pituudet\n"
      "m = 1000 * km\n"
      "km = 0.001 * m\r\n"
      "\n"
      "  F = 1.8 * C + 32\n"
      "K = 1 * C + 273.15\n"
      "F = 1.8 * K - 459.67");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {polku});
  EXPECT_EQ(ajo.tila, 0);
  // A CRLF line end is no fault; a note says so, once.
  EXPECT_EQ(ajo.tuloste, polku +
                             ": huomautus: rivinvaihto on CRLF (Windows) 1 säännön rivillä, "
                             "ensimmäisenä rivillä 3: muunnos lukee sen kuten LF:n, eikä rivin "
                             "lopun CR ole virhe [MT301]\n" +
                             polku +
                             ": 7 riviä, 5 sääntöä, 5 yksikköä, 2 ryhmää, 0 virhettä, "
                             "0 varoitusta, 1 huomautus\n");
  EXPECT_EQ(ajo.virheet, "");
}

// One database per kind of diagnostic, and the whole expected output.
TEST_F(PaastaPaahan, HavaintojenLajit) {
  struct Tapaus {
    const char* nimi;
    std::string sisalto;
    std::string odotettu;
  };
  const std::vector<Tapaus> tapaukset = {
      {"hylatty rivi", "m = 1000 * km\n\tmm = 1000 m\n",
       "@:2:19: virhe: odotettiin '*' [MT101]\n"
       "  \tmm = 1000 m\n"
       "  \t          ^\n"
       "@: 2 riviä, 1 sääntö, 2 yksikköä, 1 ryhmä, 1 virhe, 0 varoitusta\n"},
      {"ei yksikon nimi", "m = 1000 * km/h\n",
       "@:1:14: virhe: lähtöyksikön 'km/h' merkki '/' ei kuulu nimeen [MT106]\n"
       "  m = 1000 * km/h\n"
       "               ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      {"nollakerroin", "m = 0 * km\n",
       "@:1:5: virhe: kerroin on nolla [MT108]\n"
       "  m = 0 * km\n"
       "      ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      {"sama suunta uudelleen", "b = 2 * a\n// korjattu\nb = 4 * a\n",
       "@:3:5: varoitus: korvaa rivin 1 säännön 'b = 2 * a'; vastasuunnaksi jää rivin 1 "
       "käänteissääntö [MT202]\n"
       "  b = 4 * a\n"
       "      ^\n"
       "@: 3 riviä, 2 sääntöä, 2 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
      {"vastasuunta ei kaanteinen", "F = 1.8 * C + 32\nC = 0.5 * F - 16\n",
       "@:2:5: varoitus: ei ole rivin 1 säännön 'F = 1.8 * C + 32' käänteissääntö "
       "'C = 0.555556 * F - 17.7778', vaan korvaa sen [MT203]\n"
       "  C = 0.5 * F - 16\n"
       "      ^\n"
       "@: 2 riviä, 2 sääntöä, 2 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
      {"kerroin jonka kaanteisluku ei ole aarellinen", "m = 1e-310 * km\n",
       "@:1:5: virhe: kerroin on liian pieni: sen käänteisluku ei ole äärellinen [MT108]\n"
       "  m = 1e-310 * km\n"
       "      ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      {"lahtoyksikko puuttuu", "m = 1000 *\n",
       "@:1:11: virhe: lähtöyksikkö puuttuu [MT106]\n"
       "  m = 1000 *\n"
       "            ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      // The line that closed the cycle is the one flagged, whichever line of
      // the cycle is wrong; the route names the lines before it.
      {"ryhman ristiriita", "cm = 100 * m\nmm = 10 * cm\nmm = 100 * m\n",
       "@:3:6: varoitus: ei sovi ryhmäänsä: reitti mm ← cm ← m (rivit 2, 1) antaa 'mm = 1000 * m' "
       "[MT204]\n"
       "  mm = 100 * m\n"
       "       ^\n"
       "@: 3 riviä, 3 sääntöä, 3 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
      {"pitka reitti lyhennetaan",
       "b = 1 * a\nc = 1 * b\nd = 1 * c\ne = 1 * d\nf = 1 * e\ng = 1 * f\nh = 1 * g\n"
       "i = 1 * a\nj = 1 * i\nk = 1 * j\nl = 1 * k\nm = 1 * l\nn = 1 * m\no = 1 * n\n"
       "o = 2 * h\n",
       "@:15:5: varoitus: ei sovi ryhmäänsä: reitti o ← n ← m ← l ← k ← j ← i ← … ← b ← c ← d ← e "
       "← f ← g ← h (rivit 14, 13, 12, 11, 10, 9, …, 2, 3, 4, 5, 6, 7) antaa 'o = 1 * h' [MT204]\n"
       "  o = 2 * h\n"
       "      ^\n"
       "@: 15 riviä, 15 sääntöä, 15 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
  };
  for (const auto& t : tapaukset) {
    const std::string polku = kirjoita(t.sisalto);
    const Ajo ajo = aja(TARKISTA_OHJELMA, {polku});
    EXPECT_EQ(ajo.tila, 1) << t.nimi;
    EXPECT_EQ(ajo.tuloste, polun_kanssa(t.odotettu, polku)) << t.nimi;
    EXPECT_EQ(ajo.virheet, "") << t.nimi;
  }
}

// Several diagnostics come in file order, a line's own before its group's.
TEST_F(PaastaPaahan, HavainnotTiedostonJarjestyksessa) {
  // Line 1 is written at once; from line 4 on, where a cycle first closes,
  // the findings wait for the group check's and are merged with them.
  const std::string polku =
      kirjoita("x = y y\nb = 3 * a\nc = 1 * b\nc = 2 * a\nc = 2 * b\nx = y y\n");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {polku});
  EXPECT_EQ(ajo.tila, 1);
  std::vector<std::string> otsikot;
  std::istringstream rivit(ajo.tuloste);
  for (std::string rivi; std::getline(rivit, rivi);) {
    if (rivi.rfind(polku + ":", 0) != 0) continue;
    // The heading up to the first word of its message.
    std::size_t loppu = polku.size();
    for (int i = 0; i < 3; ++i) loppu = rivi.find(' ', loppu + 1);
    otsikot.push_back(rivi.substr(polku.size(), loppu - polku.size()));
  }
  EXPECT_EQ(otsikot, (std::vector<std::string>{":1:6: virhe: lähtöyksikön",
                                               ":5:5: varoitus: korvaa", ":5:5: varoitus: ei",
                                               ":6:6: virhe: lähtöyksikön", ": 6 riviä,"}));
}

// A route out of range is found at the end, yet told at its last line:
// the findings of the lines after the one where a group first may leave
// the range wait for it.
TEST_F(PaastaPaahan, YlivuotoTiedostonJarjestyksessa) {
  const std::string polku = kirjoita("x = y y\na = 1e300 * b\nc = 1e300 * a\nx = y y\n");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {"--muoto=gcc", polku});
  EXPECT_EQ(ajo.tila, 1);
  std::vector<std::string> paikat;
  std::istringstream rivit(ajo.tuloste);
  for (std::string rivi; std::getline(rivit, rivi);) {
    paikat.push_back(rivi.substr(polku.size(), rivi.find(' ') - polku.size()));
  }
  EXPECT_EQ(paikat, (std::vector<std::string>{":1:6:", ":3:5:", ":4:6:"})) << ajo.tuloste;
}

// Two routes between a and c disagree; the route shown is the one muunnos
// takes, and its last value is muunnos's answer.
TEST_F(PaastaPaahan, ReittiKuinMuunnoksella) {
  const std::string polku = kirjoita("b = 3 * a\nc = 1 * b\nc = 2 * a + 0.5\n");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {polku, "a", "c"});
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_EQ(ajo.tuloste,
            "reitti a → b → c (2 askelta)\n"
            "  a → b: b = 3 * a (rivi 1); 1 a = 3 b\n"
            "  b → c: c = 1 * b (rivi 2); 1 a = 3 c\n"
            "1 a = 3 c\n");
  EXPECT_EQ(ajo.virheet, "");
  const Ajo muunnos = aja(MUUNNOS_OHJELMA, {polku}, "1 a c\n");
  EXPECT_EQ(muunnos.tuloste, "muunnos> 3\nmuunnos> \n");

  const Ajo takaisin = aja(TARKISTA_OHJELMA, {polku, "c", "a"});
  EXPECT_EQ(takaisin.tuloste,
            "reitti c → a (1 askel)\n"
            "  c → a: a = 0.5 * c - 0.25 (käänteinen rivistä 3); 1 c = 0.25 a\n"
            "1 c = 0.25 a\n");
  EXPECT_EQ(aja(MUUNNOS_OHJELMA, {polku}, "1 c a\n").tuloste, "muunnos> 0.25\nmuunnos> \n");
}

TEST_F(PaastaPaahan, Paluuarvot) {
  struct Tapaus {
    const char* nimi;
    std::vector<std::string> argumentit;
    int tila;
    std::string virheet;
  };
  const std::string kanta = kirjoita("b = 2 * a\ny = 2 * x\ntuumaa = 2 * tuumb\n");
  const std::string kaytto =
      "käyttö: muunnos-tarkista [VALITSIN]... TIETOKANTA [YKSIKKÖ [TULOS]]\n"
      "Lisätietoja: muunnos-tarkista --help\n";
  const std::string kayttovirhe = "Virhe: virheellinen määrä komentoriviparametreja\n" + kaytto;
  const std::string avausvirhe = "Virhe: tietokannan avaaminen epäonnistui\n";
  const std::string puuttuva = kansio.tiedosto("ei_ole.txt").string();
  const std::vector<Tapaus> tapaukset = {
      {"ei argumentteja", {}, 2, kayttovirhe},
      {"nelja argumenttia", {kanta, "a", "b", "c"}, 2, kayttovirhe},
      {"puuttuva tiedosto", {puuttuva}, 2, avausvirhe},
      {"hakemisto", {kansio.polku().string()}, 2, avausvirhe},
      {"reitti puuttuvasta tiedostosta", {puuttuva, "a", "b"}, 2, avausvirhe},
      {"luettelo puuttuvasta tiedostosta", {puuttuva, "a"}, 2, avausvirhe},
      {"ei reittia", {kanta, "a", "x"}, 1, "Virhe: yksiköstä 'a' ei ole reittiä yksikköön 'x'\n"},
      // Only names with a route to the other unit, where the database holds
      // it: the near tuumaa and tuumb have none to a, and a and b are far.
      {"tuntematon lahtoyksikko",
       {kanta, "tuuma", "a"},
       1,
       "Virhe: yksikköä 'tuuma' ei ole tietokannassa\n"},
      {"tuntematon tulosyksikko",
       {kanta, "x", "yy"},
       1,
       "Virhe: yksikköä 'yy' ei ole tietokannassa; lähimmät: 'y'\n"},
      // A name that differs only in letter case is offered all the same.
      {"kirjainkoko toisessa ryhmassa",
       {kanta, "x", "TUUMAA"},
       1,
       "Virhe: yksikköä 'TUUMAA' ei ole tietokannassa; lähimmät: 'tuumaa'\n"},
      // Both missing units are reported.
      {"kumpikin yksikko puuttuu",
       {kanta, "c", "yy"},
       1,
       "Virhe: yksikköä 'c' ei ole tietokannassa\n"
       "Virhe: yksikköä 'yy' ei ole tietokannassa; lähimmät: 'y'\n"},
      // A unit named twice is reported once.
      {"sama puuttuva yksikko kahdesti",
       {kanta, "c", "c"},
       1,
       "Virhe: yksikköä 'c' ei ole tietokannassa\n"},
      {"sama virheellinen nimi kahdesti",
       {kanta, "2x", "2x"},
       2,
       "Virhe: '2x' ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3\n"},
      {"luettelo tuntemattomasta",
       {kanta, "tuumaaa"},
       1,
       "Virhe: yksikköä 'tuumaaa' ei ole tietokannassa; lähimmät: 'tuumaa'\n"},
      {"virheellinen yksikko",
       {kanta, "a", "2x"},
       2,
       "Virhe: '2x' ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3\n"},
      {"kaksi virheellista nimea",
       {kanta, "k\xc3\xa4", "m/s"},
       2,
       "Virhe: yksikön 'k\xc3\xa4' merkki '\xc3\xa4' ei ole kirjain a–z tai A–Z\n"
       "Virhe: yksikön 'm/s' merkki '/' ei kuulu nimeen\n"},
      // A name with ä, ö or å is offered a unit of the database, never the
      // name with a and o that the database lacks.
      {"nimi kannasta",
       {kanta, "tuum\xc3\xa4\xc3\xa4", "a"},
       2,
       "Virhe: yksikön 'tuum\xc3\xa4\xc3\xa4' merkki '\xc3\xa4' ei ole kirjain a–z tai A–Z; "
       "tarkoititko 'tuumaa'?\n"},
      {"lahin kannasta",
       {kanta, "tuum\xc3\xb6", "a"},
       2,
       "Virhe: yksikön 'tuum\xc3\xb6' merkki '\xc3\xb6' ei ole kirjain a–z tai A–Z; "
       "tarkoititko 'tuumb'?\n"},
      {"tyhja nimi", {kanta, "a", ""}, 2, "Virhe: yksikön nimi on tyhjä\n"},
      {"luettelo virheellisesta",
       {kanta, "m4"},
       2,
       "Virhe: 'm4' ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3\n"},
      {"reitti loytyy", {kanta, "b", "a"}, 0, ""},
      {"luettelo", {kanta, "b"}, 0, ""},
      {"ehja kanta", {kanta}, 0, ""},
      // Options.
      {"tuntematon valitsin", {"-h", kanta}, 2, "Virhe: tuntematon valitsin '-h'\n" + kaytto},
      {"tuntematon pitka valitsin",
       {kanta, "--apua"},
       2,
       "Virhe: tuntematon valitsin '--apua'\n" + kaytto},
      {"pelkka viiva on valitsin", {"-"}, 2, "Virhe: tuntematon valitsin '-'\n" + kaytto},
      {"valitsimet loppuvat", {"--", "-x"}, 2, avausvirhe},
      // After "--" even "--" is a name, here the unit of a list.
      {"valitsimia ei lasketa",
       {"--", kanta, "--"},
       2,
       "Virhe: yksikön '--' merkki '-' ei kuulu nimeen\n"},
  };
  for (const auto& t : tapaukset) {
    const Ajo ajo = aja(TARKISTA_OHJELMA, t.argumentit);
    EXPECT_EQ(ajo.tila, t.tila) << t.nimi;
    EXPECT_EQ(ajo.virheet, t.virheet) << t.nimi;
  }
}

// One database line per message, and the heading the checker writes for
// the last line. The lines before it set the scene where one is needed.
TEST_F(PaastaPaahan, Viestit) {
  struct Tapaus {
    std::string rivit;
    // "RIVI: virhe: message", the column and the code.
    std::string otsikko;
    int sarake;
    std::string koodi;
  };
  const std::vector<Tapaus> tapaukset = {
      {"m 1000 * km", "1: virhe: odotettiin '='", 3, "MT101"},
      {"m == 1000 * km", "1: virhe: odotettiin lukua", 4, "MT101"},
      {"m = 1e * km", "1: virhe: virheellinen luku", 5, "MT103"},
      {"ml = 1e400 * l", "1: virhe: luku on liian suuri", 6, "MT103"},
      {"ml = 1 * l - -1e400", "1: virhe: luku on liian suuri", 14, "MT103"},
      {"ml = 1e-400 * l", "1: virhe: luku on liian pieni: kerroin pyöristyy nollaksi", 6, "MT108"},
      {"m = 1000 km", "1: virhe: odotettiin '*'", 10, "MT101"},
      {"tuuma = 2,54 * cm", "1: virhe: desimaalierotin on piste: '2.54'", 10, "MT102"},
      {"K = 1 * C + 273,15", "1: virhe: desimaalierotin on piste: '273.15'", 16, "MT102"},
      // The number as it should be written, its sign and exponent included.
      {"m = -1,5 * km", "1: virhe: desimaalierotin on piste: '-1.5'", 7, "MT102"},
      {"m = 1,5e3 * km", "1: virhe: desimaalierotin on piste: '1.5e3'", 6, "MT102"},
      {"m = 1 * km + -2,5E-1", "1: virhe: desimaalierotin on piste: '-2.5E-1'", 16, "MT102"},
      {"m = 1000 * km * 2", "1: virhe: odotettiin '+', '-' tai rivin loppua", 15, "MT101"},
      {"m = 1000 * km + 3 x", "1: virhe: ylimääräistä tekstiä viimeisen osan jälkeen", 18, "MT101"},
      // The caret goes to the first byte at fault, not to where the grammar
      // gave up.
      {"m = 100 * * cm", "1: virhe: toinen '*': kertoimen ja lähtöyksikön väliin tulee yksi '*'",
       11, "MT110"},
      {"m = 100 * *cm", "1: virhe: toinen '*': kertoimen ja lähtöyksikön väliin tulee yksi '*'", 11,
       "MT110"},
      {"m = 100 * c/m x", "1: virhe: lähtöyksikön 'c/m' merkki '/' ei kuulu nimeen", 12,
       "MT106"},
      {"k/m x = 1000 * m", "1: virhe: tulosyksikön 'k/m' merkki '/' ei kuulu nimeen", 2,
       "MT106"},
      {"= 2 * km", "1: virhe: tulosyksikkö puuttuu", 1, "MT106"},
      {"m = 1000 *", "1: virhe: lähtöyksikkö puuttuu", 11, "MT106"},
      {"2m = 3 * km",
       "1: virhe: tulosyksikkö '2m' ei ole yksikön nimi: kirjaimia a–z, A–Z, "
       "lopussa ehkä 2 tai 3",
       1, "MT106"},
      {"kyynärä = 0.5 * m",
       "1: virhe: tulosyksikön 'kyynärä' merkki 'ä' ei ole kirjain a–z tai "
       "A–Z; tarkoititko 'kyynara'?",
       5, "MT106"},
      {"x = 2 * µm", "1: virhe: lähtöyksikön 'µm' merkki 'µ' ei kuulu nimeen", 9,
       "MT106"},
      // An editor's byte-order mark before the first line is named, not
      // shown as the invisible character it is.
      {"\xef\xbb\xbfm = 1000 * km",
       "1: virhe: tiedoston alussa on tavujärjestysmerkki (BOM, U+FEFF): poista se", 1, "MT105"},
      {"m = 0 * km", "1: virhe: kerroin on nolla", 5, "MT108"},
      {"m = 1e-310 * km", "1: virhe: kerroin on liian pieni: sen käänteisluku ei ole äärellinen", 5,
       "MT108"},
      {"m = 2 * m", "1: virhe: sama yksikkö 'm' molemmin puolin", 9, "MT109"},
      {"m = km + 2", "1: virhe: lisäys vaatii kertoimen: kirjoita 'm = 1 * km + 2'", 8, "MT107"},
      {"F = C  -  32", "1: virhe: lisäys vaatii kertoimen: kirjoita 'F = 1 * C -  32'", 8, "MT107"},
      {"m = km x", "1: virhe: lähtöyksikön 'km x' merkki ' ' ei ole kirjain a–z tai A–Z", 7,
       "MT106"},
      // A name too long to read is shortened in the message; the line below
      // it shows it whole.
      {"m = 2 * " + std::string(45, 'b') + "\xc3\xa4",
       "1: virhe: lähtöyksikön '" + std::string(40, 'b') +
           "…' merkki 'ä' ei ole kirjain a–z tai A–Z",
       54, "MT106"},
      {"m = 2 * " + std::string(39, 'b') + "\xc3\xa4",
       "1: virhe: lähtöyksikön '" + std::string(39, 'b') +
           "…' merkki 'ä' ei ole kirjain a–z tai A–Z",
       48, "MT106"},
      {"m = 1000 * km\nm = 1e3 * km", "2: varoitus: toistaa rivin 1 säännön", 5, "MT201"},
      {"b = 2 * a\nb = 4 * a",
       "2: varoitus: korvaa rivin 1 säännön 'b = 2 * a'; vastasuunnaksi jää rivin 1 "
       "käänteissääntö",
       5, "MT202"},
      {"m = 1000 * km\nkm = 0.001 * m\nm = 1e3 * km + 1",
       "3: varoitus: korvaa rivin 1 säännön 'm = 1000 * km'; vastasuunnaksi jää rivin 2 sääntö", 5,
       "MT202"},
      {"m = 100 * dm\ndm = 0.2 * m",
       "2: varoitus: ei ole rivin 1 säännön 'm = 100 * dm' käänteissääntö 'dm = 0.01 * m', vaan "
       "korvaa sen",
       6, "MT203"},
      {"F = 1.8 * C + 33\nC = 0.5 * F - 18",
       "2: varoitus: ei ole rivin 1 säännön 'F = 1.8 * C + 33' käänteissääntö "
       "'C = 0.555556 * F - 18.3333', vaan korvaa sen",
       5, "MT203"},
      // The inverse's factor is 1.7999999999999998, within rounding of the
      // line's 1.8: only the addend differs, and only it may need digits.
      {"C = 0.5555555555555556 * F - 17.77777777777778\nF = 1.8 * C + 33",
       "2: varoitus: ei ole rivin 1 säännön 'C = 0.555556 * F - 17.7778' käänteissääntö "
       "'F = 1.8 * C + 32', vaan korvaa sen",
       5, "MT203"},
      {"b = 3 * a\nc = 1 * b\nc = 2 * a + 0.5",
       "3: varoitus: ei sovi ryhmäänsä: reitti c ← b ← a (rivit 2, 1) antaa 'c = 3 * a'", 5,
       "MT204"},
      {"b = 3 * a\nc = 1 * b\nc = 3.0000001 * a",
       "3: varoitus: ei sovi ryhmäänsä: reitti c ← b ← a (rivit 2, 1) antaa 'c = 3 * a'", 5,
       "MT204"},
      {"b = 1 * a\nc = 1 * b\nc = 1.0000001 * a",
       "3: varoitus: ei sovi ryhmäänsä: reitti c ← b ← a (rivit 2, 1) antaa 'c = 1 * a'", 5,
       "MT204"},
      {"C = 0.5555555555555556 * F - 17.77777777777778\nK = 1 * C + 273.15\nF = 1.8 * K - 459.68",
       "3: varoitus: ei sovi ryhmäänsä: reitti F ← C ← K (rivit 1, 2) antaa "
       "'F = 1.8 * K - 459.67'",
       5, "MT204"},
      {"b = 1e-200 * a\nc = 1e-200 * b\nc = 1 * a",
       "3: varoitus: ei sovi ryhmäänsä: reitin c ← b ← a (rivit 2, 1) kerroin 1e-400 alivuotaa "
       "nollaksi",
       5, "MT204"},
      {"b = 1e200 * a\nc = 1e200 * b\nc = 1 * a",
       "3: varoitus: ei sovi ryhmäänsä: reitin c ← b ← a (rivit 2, 1) kerroin 1e+400 ei mahdu "
       "liukulukuun",
       5, "MT204"},
      {"b = 1 * a + 1e300\nc = 1e200 * b\nc = 1e200 * a",
       "3: varoitus: ei sovi ryhmäänsä: reitin c ← b ← a (rivit 2, 1) lisäys 1e+500 ei mahdu "
       "liukulukuun",
       5, "MT204"},
      // A chain without a cycle whose factor leaves the range, both ways.
      {"a = 1e300 * b\nc = 1e300 * a",
       "2: varoitus: reitin b → a → c (rivit 1, 2) kerroin 1e+600 ei mahdu liukulukuun: muunnos "
       "vastaa '1 b c' → inf ja '1 c b' → 0",
       5, "MT205"},
      {"a = 1e-200 * b\nc = 1e-200 * a",
       "2: varoitus: reitin c → a → b (rivit 2, 1) kerroin 1e+400 ei mahdu liukulukuun: muunnos "
       "vastaa '1 c b' → inf ja '1 b c' → 0",
       5, "MT205"},
      // The route's latest rule came from line 2, whose pair line 3 joined
      // last: the finding stands at line 3.
      {"c = 1e300 * b\nb = 1e300 * a\na = 1e-300 * b",
       "3: varoitus: reitin a → b → c (rivit 2, 1) kerroin 1e+600 ei mahdu liukulukuun: muunnos "
       "vastaa '1 a c' → inf ja '1 c a' → 0",
       5, "MT205"},
      // Where the other way round is in range, only the way out of it.
      {"b = 1e-200 * a\nc = 1e-200 * b\nc = 1 * a",
       "2: varoitus: reitin a → b → c (rivit 1, 2) kerroin 1e-400 alivuotaa nollaksi: muunnos "
       "vastaa '1 a c' → 0",
       5, "MT205"},
      // Latin-1 bytes get a note after the error they cause.
      {"k\xe4si = 2 * m",
       "1: huomautus: tiedosto ei ole UTF-8:aa: tavu 0xE4 on Latin-1:nä 'ä'; tallenna tiedosto "
       "UTF-8-muodossa",
       2, "MT302"},
  };
  for (const auto& t : tapaukset) {
    const std::string polku = kirjoita(t.rivit + "\n");
    const Ajo ajo = aja(TARKISTA_OHJELMA, {polku});
    EXPECT_EQ(ajo.tila, 1) << t.rivit;
    const std::size_t rivilta = t.otsikko.find(':');
    const std::string otsikko = polku + ":" + t.otsikko.substr(0, rivilta) + ":" +
                                std::to_string(t.sarake) + t.otsikko.substr(rivilta) + " [" +
                                t.koodi + "]\n";
    EXPECT_NE(ajo.tuloste.find(otsikko), std::string::npos) << ajo.tuloste;
  }
}

// A report that cannot be written is an error in every mode; standard error
// says so, whatever the report would have said.
TEST_F(PaastaPaahan, KirjoitusvirheKaikissaTiloissa) {
  const std::string kanta = kirjoita("b = 2 * a\nb = 3 * a\n");
  for (const std::vector<std::string>& argumentit : {std::vector<std::string>{kanta},
                                                     {kanta, "a"},
                                                     {kanta, "a", "b"},
                                                     {"--help"},
                                                     {"--version"}}) {
    for (const bool suljettu : {false, true}) {
      Ajoasetukset asetukset;
      asetukset.tulostepolku = suljettu ? "" : "/dev/full";
      asetukset.tuloste_suljettu = suljettu;
      std::vector<std::string> komento = {TARKISTA_OHJELMA};
      komento.insert(komento.end(), argumentit.begin(), argumentit.end());
      const Ajo ajo = aja_ohjelma(kansio, komento, asetukset);
      EXPECT_EQ(ajo.tila, 2) << argumentit.back() << suljettu;
      EXPECT_EQ(ajo.virheet, "Virhe: tulosteen kirjoittaminen epäonnistui\n")
          << argumentit.back() << suljettu;
    }
  }
}

TEST_F(PaastaPaahan, OhjeJaVersio) {
  const Ajo ohje = aja(TARKISTA_OHJELMA, {"--help"});
  EXPECT_EQ(ohje.tila, 0);
  EXPECT_EQ(ohje.virheet, "");
  EXPECT_EQ(ohje.tuloste.rfind(
                "käyttö: muunnos-tarkista [VALITSIN]... TIETOKANTA [YKSIKKÖ [TULOS]]\n\n", 0),
            0u)
      << ohje.tuloste;
  for (const char* valitsin : {"--help", "--version", "--"}) {
    EXPECT_NE(ohje.tuloste.find(std::string("\n  ") + valitsin + " "), std::string::npos)
        << valitsin;
  }
  // Help wins over the arguments beside it.
  EXPECT_EQ(aja(TARKISTA_OHJELMA, {"ei_ole.txt", "--help"}).tuloste, ohje.tuloste);

  const Ajo versio = aja(TARKISTA_OHJELMA, {"--version"});
  EXPECT_EQ(versio.tila, 0);
  EXPECT_EQ(versio.virheet, "");
  EXPECT_EQ(versio.tuloste,
            "muunnos-tarkista (muunnos) " MUUNNOS_VERSIO
            "\nLisenssi: MIT. Ohjelmaa saa käyttää, muuttaa ja levittää vapaasti; takuuta ei "
            "ole.\n");
}

// After "--" a database whose name begins with "-" is checked.
TEST_F(PaastaPaahan, ViivallaAlkavaTietokanta) {
  kansio.kirjoita("-x", "b = 2 * a\n");
  const std::filesystem::path ennen = std::filesystem::current_path();
  std::filesystem::current_path(kansio.polku());
  const Ajo ajo = aja(TARKISTA_OHJELMA, {"--", "-x"});
  std::filesystem::current_path(ennen);
  EXPECT_EQ(ajo.tila, 0) << ajo.virheet;
  EXPECT_EQ(ajo.tuloste, "-x: 1 rivi, 1 sääntö, 2 yksikköä, 1 ryhmä, 0 virhettä, 0 varoitusta\n");
}

// Every unit a route reaches, in byte order, with the value muunnos answers
// for 1 of the unit; then the count. A unit outside the group is not listed.
TEST_F(PaastaPaahan, MihinYksikkoMuuntuu) {
  const std::string polku = kirjoita(
      "b = 3 * a\nc = 1 * b\nc = 2 * a + 0.5\nB = 1.5 * a\nF = 1.8 * C + 32\nK = 1 * C + "
      "273.15\n");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {polku, "a"});
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_EQ(ajo.virheet, "");
  EXPECT_EQ(ajo.tuloste,
            "1 a = 1.5 B\n1 a = 3 b\n1 a = 3 c\nyksiköstä 'a' on reitti 3 yksikköön\n");
  const Ajo lampo = aja(TARKISTA_OHJELMA, {polku, "F"});
  EXPECT_EQ(lampo.tuloste,
            "1 F = -17.2222 C\n1 F = 255.928 K\nyksiköstä 'F' on reitti 2 yksikköön\n");
  // Each value is what muunnos answers.
  const Ajo muunnos = aja(MUUNNOS_OHJELMA, {polku}, "1 a B\n1 a b\n1 a c\n1 F C\n1 F K\n");
  EXPECT_EQ(
      muunnos.tuloste,
      "muunnos> 1.5\nmuunnos> 3\nmuunnos> 3\nmuunnos> -17.2222\nmuunnos> 255.928\nmuunnos> \n");
}

// Runs the checker under a limit of its address space, through the shell's
// ulimit. A sanitizer's runtime reserves far more than any such limit.
Ajo aja_rajattuna(const TilapainenKansio& kansio, const std::string& kilotavuja,
                  const std::vector<std::string>& argumentit) {
  std::vector<std::string> komento = {"sh", "-c", "ulimit -v " + kilotavuja + " && exec \"$@\"",
                                      "sh", TARKISTA_OHJELMA};
  komento.insert(komento.end(), argumentit.begin(), argumentit.end());
  return aja_ohjelma(kansio, komento);
}

constexpr bool kSaniteerattu = kAsanKaytossa;

// A million findings are not kept in memory: written as they come, or,
// after a cycle that the group check must see first, waiting in a temporary
// file. Either check fits in a fraction of what keeping them would take
// (some 460 MB), and the order stays the file's.
TEST_F(PaastaPaahan, MuistiEiKasvaHavainnoista) {
  if (kSaniteerattu) GTEST_SKIP() << "the sanitizer's runtime does not fit in the limit";
  std::string toistot;
  for (int i = 0; i < 1000000; ++i) toistot += "m = 1000 * km\n";
  const std::string sykli = "b = 2 * a\nc = 2 * b\nc = 5 * a\n";
  struct Tapaus {
    std::string alku;
    std::string ensimmainen;
    std::string yhteenveto;
  };
  const std::vector<Tapaus> tapaukset = {
      {"", ":2:5: varoitus: toistaa rivin 1 säännön [MT201]\n",
       ": 1000000 riviä, 1000000 sääntöä, 2 yksikköä, 1 ryhmä, 0 virhettä, 999999 varoitusta\n"},
      {sykli,
       ":3:5: varoitus: ei sovi ryhmäänsä: reitti c ← b ← a (rivit 2, 1) antaa 'c = 4 * a' "
       "[MT204]\n",
       ": 1000003 riviä, 1000003 sääntöä, 5 yksikköä, 2 ryhmää, 0 virhettä, 1000000 "
       "varoitusta\n"},
  };
  for (const Tapaus& t : tapaukset) {
    const std::string polku = kirjoita(t.alku + toistot);
    const Ajo ajo = aja_rajattuna(kansio, "150000", {polku});
    EXPECT_EQ(ajo.tila, 1) << ajo.virheet;
    EXPECT_EQ(ajo.virheet, "");
    const std::string ensimmainen = polku + t.ensimmainen;
    EXPECT_EQ(ajo.tuloste.substr(0, ensimmainen.size()), ensimmainen);
    const std::string yhteenveto = polku + t.yhteenveto;
    ASSERT_GE(ajo.tuloste.size(), yhteenveto.size());
    EXPECT_EQ(ajo.tuloste.substr(ajo.tuloste.size() - yhteenveto.size()), yhteenveto);
    // Each finding takes three lines; the summary one.
    EXPECT_EQ(std::count(ajo.tuloste.begin(), ajo.tuloste.end(), '\n'),
              3 * (t.alku.empty() ? 999999 : 1000000) + 1);
  }
}

// Out of memory is an error of its own, in every mode, not an abort.
TEST_F(PaastaPaahan, MuistiEiRiita) {
  if (kSaniteerattu) GTEST_SKIP() << "the sanitizer's runtime does not fit in the limit";
  // A chain of 300000 units, named by their number's digits as letters.
  const auto nimi = [](int numero) {
    std::string nimi = "u";
    for (const char numero_merkki : std::to_string(numero)) {
      nimi += static_cast<char>('a' + (numero_merkki - '0'));
    }
    return nimi;
  };
  std::string sisalto;
  for (int i = 0; i < 300000; ++i) sisalto += nimi(i + 1) + " = 2 * " + nimi(i) + "\n";
  const std::string polku = kirjoita(sisalto);
  for (const std::vector<std::string>& argumentit :
       {std::vector<std::string>{polku}, {polku, "ua"}, {polku, "ua", "ub"}}) {
    const Ajo ajo = aja_rajattuna(kansio, "60000", argumentit);
    EXPECT_EQ(ajo.tila, 2) << argumentit.size();
    EXPECT_EQ(ajo.virheet, "Virhe: muisti ei riitä\n") << argumentit.size();
  }
}

// On a terminal the quoted line, and the name quoted in the message, are in
// caret notation, with the caret under the same character; through a pipe
// the bytes are as read.
TEST_F(PaastaPaahan, PaatteelleSirkumfleksilla) {
  const std::string polku = kirjoita("m = 1000 * km\nm = 2 * x\x1b[1my\n");
  const std::string heading = ":2:10: virhe: l\xc3\xa4ht\xc3\xb6yksik\xc3\xb6n 'x";
  Paate paate({TARKISTA_OHJELMA, "--vari=ei", polku});
  ASSERT_TRUE(paate.kaynnissa());
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(1)) << paate.tuloste();
  EXPECT_NE(
      paate.tuloste().find(heading + "^[[1my' merkki '^[' ei ole kirjain a–z tai A–Z [MT106]\r\n"
                                     "  m = 2 * x^[[1my\r\n           ^\r\n"),
      std::string::npos)
      << paate.tuloste();
  const Ajo putki = aja(TARKISTA_OHJELMA, {polku});
  EXPECT_NE(
      putki.tuloste.find(heading + "\x1b[1my' merkki '\x1b' ei ole kirjain a–z tai A–Z [MT106]\n"
                                   "  m = 2 * x\x1b[1my\n           ^\n"),
      std::string::npos)
      << putki.tuloste;
}

// A long name among the nearest names is shortened as other names are.
TEST_F(PaastaPaahan, LahimmistaPitkaNimiLyhennetaan) {
  const std::string pitka = "x" + std::string(100000, 'a');
  // A name the checker compares with the one typed is at most 64 bytes.
  const std::string kohtalainen = "x" + std::string(60, 'a');
  const std::string polku = kirjoita("km = 2 * " + pitka + "\nkm = 3 * " + kohtalainen + "\n");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {polku, kohtalainen + "b"});
  EXPECT_EQ(ajo.tila, 1);
  EXPECT_EQ(ajo.virheet, "Virhe: yksikköä '" + kohtalainen.substr(0, 40) +
                             "…' ei ole tietokannassa; lähimmät: '" + kohtalainen.substr(0, 40) +
                             "…'\n");
}

// A C1 control, here CSI as U+009B, is shown by its code point on a
// terminal, and the caret still stands under the character it points at.
TEST_F(PaastaPaahan, C1PaatteelleNakyviin) {
  const std::string polku = kirjoita(
      "m = 1000 * km\nm = 2 * x\xc2\x9b"
      "1my\n");
  Paate paate({TARKISTA_OHJELMA, "--vari=ei", polku});
  ASSERT_TRUE(paate.kaynnissa());
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(1)) << paate.tuloste();
  EXPECT_NE(paate.tuloste().find("  m = 2 * x<U+009B>1my\r\n           ^\r\n"), std::string::npos)
      << paate.tuloste();
  EXPECT_EQ(paate.tuloste().find("\xc2\x9b"), std::string::npos) << paate.tuloste();
  const Ajo putki = aja(TARKISTA_OHJELMA, {polku});
  EXPECT_NE(putki.tuloste.find("  m = 2 * x\xc2\x9b"
                               "1my\n           ^\n"),
            std::string::npos)
      << putki.tuloste;
}

// The database's path heads every diagnostic and the summary; on a terminal
// its control bytes are shown as those of a line are.
TEST_F(PaastaPaahan, PolkuPaatteelleSirkumfleksilla) {
  const std::string polku = kansio.kirjoita("k\x1b[1m.txt", "b = 2 * a\nb = 3 * a\n");
  const std::string kansiosta = polku.substr(0, polku.size() - std::string("k\x1b[1m.txt").size());
  Paate paate({TARKISTA_OHJELMA, "--vari=ei", polku});
  ASSERT_TRUE(paate.kaynnissa());
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(1)) << paate.tuloste();
  const std::string naytetty = kansiosta + "k^[[1m.txt";
  EXPECT_NE(paate.tuloste().find(naytetty + ":2:5: varoitus: "), std::string::npos)
      << paate.tuloste();
  EXPECT_NE(paate.tuloste().find(naytetty + ": 2 riviä"), std::string::npos) << paate.tuloste();
  EXPECT_EQ(paate.tuloste().find('\x1b'), std::string::npos) << paate.tuloste();
  const Ajo putki = aja(TARKISTA_OHJELMA, {polku});
  EXPECT_EQ(putki.tuloste.rfind(polku + ":2:5: varoitus: ", 0), 0u) << putki.tuloste;
  EXPECT_NE(putki.tuloste.find(polku + ": 2 riviä"), std::string::npos) << putki.tuloste;
}

}  // namespace

// Colours as GCC has them, only at a terminal unless asked for, never with
// NO_COLOR set or in JSON.
TEST_F(PaastaPaahan, VaritPaatteella) {
  const std::string polku = kirjoita("b = 2 * a\nb = 3 * a\nc = 2 *\n");
  const std::string varoitus = "\x1b[1m" + polku +
                               ":2:5:\x1b[0m \x1b[1;35mvaroitus:\x1b[0m korvaa rivin 1 säännön "
                               "'b = 2 * a'; vastasuunnaksi jää rivin 1 käänteissääntö "
                               "\x1b[1;35m[MT202]\x1b[0m";
  const std::string virhe = "\x1b[1m" + polku +
                            ":3:8:\x1b[0m \x1b[1;31mvirhe:\x1b[0m lähtöyksikkö puuttuu "
                            "\x1b[1;31m[MT106]\x1b[0m";
  const std::string osoitin = "  \x1b[1;32m       ^\x1b[0m";
  struct Tapaus {
    const char* nimi;
    std::vector<std::string> komento;
    bool varit;
  };
  const std::vector<Tapaus> tapaukset = {
      {"oletus", {"env", "-u", "NO_COLOR", TARKISTA_OHJELMA, polku}, true},
      {"NO_COLOR", {"env", "NO_COLOR=1", TARKISTA_OHJELMA, polku}, false},
      {"tyhja NO_COLOR", {"env", "NO_COLOR=", TARKISTA_OHJELMA, polku}, true},
      {"aina ohittaa NO_COLOR:n",
       {"env", "NO_COLOR=1", TARKISTA_OHJELMA, "--vari=aina", polku},
       true},
      {"ei", {"env", "-u", "NO_COLOR", TARKISTA_OHJELMA, "--vari=ei", polku}, false},
      {"json",
       {"env", "-u", "NO_COLOR", TARKISTA_OHJELMA, "--vari=aina", "--muoto=json", polku},
       false},
  };
  for (const Tapaus& t : tapaukset) {
    Paate paate(t.komento);
    ASSERT_TRUE(paate.kaynnissa()) << t.nimi;
    EXPECT_EQ(paate.lopetus(), Loppu::poistui(1)) << t.nimi << paate.tuloste();
    const std::string& naytto = paate.tuloste();
    if (t.varit) {
      EXPECT_NE(naytto.find(varoitus + "\r\n"), std::string::npos) << t.nimi << naytto;
      EXPECT_NE(naytto.find(virhe + "\r\n  c = 2 *\r\n" + osoitin + "\r\n"), std::string::npos)
          << t.nimi << naytto;
    } else {
      EXPECT_EQ(naytto.find('\x1b'), std::string::npos) << t.nimi << naytto;
    }
  }
  // Through a pipe only when asked for.
  EXPECT_EQ(aja("env", {"-u", "NO_COLOR", TARKISTA_OHJELMA, polku}).tuloste.find('\x1b'),
            std::string::npos);
  EXPECT_NE(aja(TARKISTA_OHJELMA, {"--vari=aina", polku}).tuloste.find(varoitus + "\n"),
            std::string::npos);
}

// Options with a value refuse any other value, as a command line error.
TEST_F(PaastaPaahan, MuotoJaVariTuntematon) {
  const std::string polku = kirjoita("m = 1000 * km\n");
  const Ajo muoto = aja(TARKISTA_OHJELMA, {"--muoto=xml", polku});
  EXPECT_EQ(muoto.tila, 2);
  EXPECT_EQ(muoto.tuloste, "");
  EXPECT_EQ(muoto.virheet.rfind("Virhe: tuntematon muoto 'xml': teksti, gcc tai json\n", 0), 0u)
      << muoto.virheet;
  const Ajo vari = aja(TARKISTA_OHJELMA, {"--vari=joskus", polku});
  EXPECT_EQ(vari.tila, 2);
  EXPECT_EQ(vari.virheet.rfind("Virhe: tuntematon värien valinta 'joskus': auto, aina tai ei\n", 0),
            0u)
      << vari.virheet;
}
