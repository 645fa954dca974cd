// muunnos-tarkista run as a process on database files, its output and exit
// status compared with the exact expected text; for the route display, also
// with what muunnos itself answers.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/paate.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

// Runs the checker as a separate process on a database file in a temporary directory and compares
// its output, error stream and exit status with fixed expected text. A test first writes its
// database with kirjoita(), passes the path it returns to aja(), and checks the Ajo that comes
// back. The path differs between runs, so expected texts are built from it or carry "@" for
// polun_kanssa() to fill in. The route test also puts the same question to muunnos, and the
// terminal test starts the checker through Paate instead of aja().
class PaastaPaahan : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp() keeps the test body from running, so no test goes on without its
  // directory.
  void SetUp() override { ASSERT_TRUE(kansio.kunnossa()); }

  // The file name is the same on every call, so a test with several databases must run the program
  // on one before writing the next.
  std::string kirjoita(const std::string& sisalto) { return kansio.kirjoita("kanta.txt", sisalto); }

  // Runs the program with the arguments and standard input.
  Ajo aja(const std::string& ohjelma, const std::vector<std::string>& argumentit,
          const std::string& syote = "") {
    std::vector<std::string> komento = {ohjelma};
    komento.insert(komento.end(), argumentit.begin(), argumentit.end());
    return aja_ohjelma(kansio, komento, syote);
  }

  // GoogleTest builds a new fixture object for each test, so each test has a kansio object of its
  // own.
  TilapainenKansio kansio{"tarkistus_testi"};
};

// The expected text with every "@" replaced by the database's path.
std::string polun_kanssa(std::string teksti, const std::string& polku) {
  for (auto kohta = teksti.find('@'); kohta != std::string::npos; kohta = teksti.find('@', kohta)) {
    teksti.replace(kohta, 1, polku);
    // The search goes on after the inserted path; a path that itself held "@" would otherwise be
    // expanded again without end.
    kohta += polku.size();
  }
  return teksti;
}

// The input mixes what a valid file may hold: a comment, a CRLF ending, an empty line, an indented
// rule and a last line with no newline. The units form two groups, {m, km} and {F, C, K}. The last
// rule closes a cycle that agrees: F = 1.8 * (K - 273.15) + 32 = 1.8 * K - 459.67, so no warning
// is due.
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
  EXPECT_EQ(ajo.tuloste, polku +
                             ": 7 riviä, 5 sääntöä, 5 yksikköä, 2 ryhmää, 0 virhettä, "
                             "0 varoitusta\n");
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
       "@:2: virhe: odotettiin \"*\"\n"
       "  \tmm = 1000 m\n"
       "  \t          ^\n"
       "@: 2 riviä, 1 sääntö, 2 yksikköä, 1 ryhmä, 1 virhe, 0 varoitusta\n"},
      {"ei yksikon nimi", "m = 1000 * km/h\n",
       "@:1: virhe: lähtöyksikkö \"km/h\" ei ole yksikön nimi\n"
       "  m = 1000 * km/h\n"
       "             ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      {"nollakerroin", "m = 0 * km\n",
       "@:1: virhe: kerroin on nolla\n"
       "  m = 0 * km\n"
       "      ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      {"sama suunta uudelleen", "b = 2 * a\n// korjattu\nb = 4 * a\n",
       "@:3: varoitus: suunta a → b annettiin jo rivillä 1 (b = 2 * a); nyt voimassa on tämän "
       "rivin sääntö, ja vastasuunta b → a pitää rivin 1 käänteissäännön\n"
       "  b = 4 * a\n"
       "      ^\n"
       "@: 3 riviä, 2 sääntöä, 2 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
      {"vastasuunta ei kaanteinen", "F = 1.8 * C + 32\nC = 0.5 * F - 16\n",
       "@:2: varoitus: vastasuunnan C → F sääntö F = 1.8 * C + 32 annettiin rivillä 1, eikä tämä "
       "rivi ole sen käänteissääntö C = 0.5555555555555556 * F - 17.77777777777778; suunta "
       "F → C käyttää nyt tätä riviä\n"
       "  C = 0.5 * F - 16\n"
       "      ^\n"
       "@: 2 riviä, 2 sääntöä, 2 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
      {"kerroin jonka kaanteisluku ei ole aarellinen", "m = 1e-310 * km\n",
       "@:1: virhe: kertoimen 1e-310 käänteisluku ei ole äärellinen\n"
       "  m = 1e-310 * km\n"
       "      ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      {"lahtoyksikko puuttuu", "m = 1000 *\n",
       "@:1: virhe: lähtöyksikkö puuttuu\n"
       "  m = 1000 *\n"
       "            ^\n"
       "@: 1 rivi, 0 sääntöä, 0 yksikköä, 0 ryhmää, 1 virhe, 0 varoitusta\n"},
      // The line that closed the cycle is the one flagged, whichever line of
      // the cycle is wrong; the route names the lines before it.
      {"ryhman ristiriita", "cm = 100 * m\nmm = 10 * cm\nmm = 100 * m\n",
       "@:3: varoitus: sääntö ei sovi ryhmänsä muihin sääntöihin: reitti m → cm → mm (rivit 1, 2) "
       "antaa mm = 1000 * m\n"
       "  mm = 100 * m\n"
       "       ^\n"
       "@: 3 riviä, 3 sääntöä, 3 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
      {"pitka reitti lyhennetaan",
       "b = 1 * a\nc = 1 * b\nd = 1 * c\ne = 1 * d\nf = 1 * e\ng = 1 * f\nh = 1 * g\n"
       "i = 1 * a\nj = 1 * i\nk = 1 * j\nl = 1 * k\nm = 1 * l\nn = 1 * m\no = 1 * n\n"
       "o = 2 * h\n",
       "@:15: varoitus: sääntö ei sovi ryhmänsä muihin sääntöihin: reitti h → g → f → e → d → c → "
       "b → … → i → j → k → l → m → n → o (rivit 7, 6, 5, 4, 3, 2, …, 9, 10, 11, 12, 13, 14) "
       "antaa o = 1 * h\n"
       "  o = 2 * h\n"
       "      ^\n"
       "@: 15 riviä, 15 sääntöä, 15 yksikköä, 1 ryhmä, 0 virhettä, 1 varoitus\n"},
  };
  for (const auto& t : tapaukset) {
    const std::string polku = kirjoita(t.sisalto);
    const Ajo ajo = aja(TARKISTA_OHJELMA, {polku});
    // Every row expects 1, also those whose summary counts no errors and one warning.
    EXPECT_EQ(ajo.tila, 1) << t.nimi;
    EXPECT_EQ(ajo.tuloste, polun_kanssa(t.odotettu, polku)) << t.nimi;
    EXPECT_EQ(ajo.virheet, "") << t.nimi;
  }
}

// Several diagnostics come in file order, a line's own before its group's.
TEST_F(PaastaPaahan, HavainnotTiedostonJarjestyksessa) {
  const std::string polku = kirjoita("b = 3 * a\nc = 1 * b\nc = 2 * a\nc = 2 * b\nx = y y\n");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {polku});
  EXPECT_EQ(ajo.tila, 1);
  std::vector<std::string> otsikot;
  std::istringstream rivit(ajo.tuloste);
  for (std::string rivi; std::getline(rivit, rivi);) {
    // Quoted source lines and caret lines start with two spaces, not the path, so only headings
    // and the summary pass.
    if (rivi.rfind(polku + ":", 0) != 0) continue;
    // The heading up to the first word of its message.
    std::size_t loppu = polku.size();
    // Counting starts after the path, so spaces within it do not matter. The third space ends ":4:
    // varoitus: suunta", and in the summary ": 5 riviä,".
    for (int i = 0; i < 3; ++i) loppu = rivi.find(' ', loppu + 1);
    otsikot.push_back(rivi.substr(polku.size(), loppu - polku.size()));
  }
  EXPECT_EQ(otsikot, (std::vector<std::string>{":4: varoitus: suunta", ":4: varoitus: sääntö",
                                               ":5: virhe: lähtöyksikkö", ": 5 riviä,"}));
}

// Two routes between a and c disagree; the route shown is the one muunnos
// takes, and its last value is muunnos's answer.
TEST_F(PaastaPaahan, ReittiKuinMuunnoksella) {
  // Over b the answer is 3 * 1 = 3, by the direct rule 2 * 1 + 0.5 = 2.5, so the value shows which
  // route was taken.
  const std::string polku = kirjoita("b = 3 * a\nc = 1 * b\nc = 2 * a + 0.5\n");
  const Ajo ajo = aja(TARKISTA_OHJELMA, {polku, "a", "c"});
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_EQ(ajo.tuloste,
            "reitti a → b → c (2 askelta)\n"
            "  a → b: b = 3 * a (rivi 1); 1 a = 3 b\n"
            "  b → c: c = 1 * b (rivi 2); 1 a = 3 c\n"
            "1 a = 3 c\n");
  EXPECT_EQ(ajo.virheet, "");
  // The question goes in through standard input; the second, empty prompt comes after the only
  // answer.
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
  // The two rules share no unit, so a and x are both known but have no route between them.
  const std::string kanta = kirjoita("b = 2 * a\ny = 2 * x\n");
  const std::string kayttovirhe =
      "Virhe: virheellinen määrä komentoriviparametreja\n"
      "käyttö: muunnos-tarkista TIETOKANTA [LAHTO TULOS]\n";
  const std::string avausvirhe = "Virhe: tietokannan avaaminen epäonnistui\n";
  // A well-formed name missing from the database, 'tuuma', expects 1, while '2x', which cannot be
  // a unit name, expects 2.
  const std::vector<Tapaus> tapaukset = {
      {"ei argumentteja", {}, 2, kayttovirhe},
      {"kaksi argumenttia", {kanta, "a"}, 2, kayttovirhe},
      {"nelja argumenttia", {kanta, "a", "b", "c"}, 2, kayttovirhe},
      {"puuttuva tiedosto", {kansio.tiedosto("ei_ole.txt").string()}, 2, avausvirhe},
      {"hakemisto", {kansio.polku().string()}, 2, avausvirhe},
      {"reitti puuttuvasta tiedostosta",
       {kansio.tiedosto("ei_ole.txt").string(), "a", "b"},
       2,
       avausvirhe},
      {"ei reittia", {kanta, "a", "x"}, 1, "Virhe: yksiköstä a ei ole reittiä yksikköön x\n"},
      {"tuntematon lahtoyksikko",
       {kanta, "tuuma", "a"},
       1,
       "Virhe: yksikköä 'tuuma' ei ole tietokannassa\n"},
      {"tuntematon tulosyksikko",
       {kanta, "a", "tuuma"},
       1,
       "Virhe: yksikköä 'tuuma' ei ole tietokannassa\n"},
      {"virheellinen yksikko", {kanta, "a", "2x"}, 2, "Virhe: virheellinen yksikön nimi '2x'\n"},
      {"reitti loytyy", {kanta, "b", "a"}, 0, ""},
      {"ehja kanta", {kanta}, 0, ""},
  };
  for (const auto& t : tapaukset) {
    // Only the status and the error stream are compared here, not the ordinary output.
    const Ajo ajo = aja(TARKISTA_OHJELMA, t.argumentit);
    EXPECT_EQ(ajo.tila, t.tila) << t.nimi;
    EXPECT_EQ(ajo.virheet, t.virheet) << t.nimi;
  }
}

// On a terminal the quoted line, and the name quoted in the message, are in
// caret notation, with the caret under the same character; through a pipe
// the bytes are as read.
TEST_F(PaastaPaahan, PaatteelleSirkumfleksilla) {
  const std::string polku = kirjoita("m = 1000 * km\nm = 2 * x\x1b[1my\n");
  // The common start ends just before the escape byte, where the terminal and pipe texts part.
  const std::string heading = ":2: virhe: l\xc3\xa4ht\xc3\xb6yksikk\xc3\xb6 \"x";
  Paate paate({TARKISTA_OHJELMA, polku});
  ASSERT_TRUE(paate.kaynnissa());
  int signaali = 0;
  EXPECT_EQ(paate.lopetus(signaali), 1) << paate.tuloste();
  // The terminal turns each newline into "\r\n". The caret has ten spaces before it: two of indent
  // and eight for "m = 2 * ", which puts it under x.
  EXPECT_NE(paate.tuloste().find(heading + "^[[1my\" ei ole yksik\xc3\xb6n nimi\r\n"
                                           "  m = 2 * x^[[1my\r\n          ^\r\n"),
            std::string::npos)
      << paate.tuloste();
  const Ajo putki = aja(TARKISTA_OHJELMA, {polku});
  // The same column holds here, since the escape byte comes after the marked character.
  EXPECT_NE(putki.tuloste.find(heading + "\x1b[1my\" ei ole yksik\xc3\xb6n nimi\n"
                                         "  m = 2 * x\x1b[1my\n          ^\n"),
            std::string::npos)
      << putki.tuloste;
}

}  // namespace
