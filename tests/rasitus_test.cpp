// Stress inputs for the built program, run as a child process: huge numbers
// of bad lines, huge lines, random bytes, long request streams and a dense
// graph of rules. Only the output is checked, never the time taken.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "rules/saantokanta.h"
#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"
#include "util/rivinlukija.h"
#include "util/teksti.h"

namespace {

const std::string kKehote = "muunnos> ";

// Unit name number i: letters only, in bijective base 26 (a, ..., z, aa, ...).
std::string nimi(std::size_t i) {
  std::string tulos;
  for (++i; i > 0; i = (i - 1) / 26) tulos.insert(tulos.begin(), char('a' + (i - 1) % 26));
  return tulos;
}

std::string rivivirhe(const std::string& rivi) {
  return "Virhe: tietokannassa virheellinen rivi '" + rivi + "'\n";
}

// A temporary folder for the database, the input and the output files.
class Rasitus : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kansio.kunnossa()); }

  // Runs the program on the database with syote on standard input. With
  // yhdessa, standard error goes to the same file as standard output, so the
  // order of answers and error lines shows.
  Ajo aja(const std::string& kanta, const std::string& syote, bool yhdessa = false) {
    Ajoasetukset asetukset;
    asetukset.syote = syote;
    asetukset.virheet_tulosteeseen = yhdessa;
    return aja_ohjelma(kansio, {MUUNNOS_OHJELMA, kansio.kirjoita("kanta.txt", kanta)}, asetukset);
  }

 private:
  TilapainenKansio kansio{"rasitus"};
};

// One bad line for each kind of fault, with unit names from n and m.
std::string huono_rivi(std::size_t i, const std::string& n, const std::string& m) {
  switch (i % 8) {
    case 0:
      return n + " = 1000 " + m;
    case 1:
      return n + " = 0 * " + m;
    case 2:
      return n + " = 2 * " + n;
    case 3:
      return "2" + n + " = 3 * " + m;
    case 4:
      return n + " = 2 * " + m + " // huom";
    case 5:
      return n + "4 = " + m;
    case 6:
      return "  " + n + " = 2 * " + m + " +\r";
    default:
      return n + " = 2 * k\xc3\xa4" + m;
  }
}

TEST_F(Rasitus, SatatuhattaaHuonoaRiviaHyvienSeassa) {
  std::string kanta;
  std::string odotetut_virheet;
  std::string pyynnot;
  std::string odotettu_tuloste = kKehote;
  std::size_t huonoja = 0;
  for (std::size_t hyva = 0; hyva < 1000; ++hyva) {
    for (int j = 0; j < 100; ++j, ++huonoja) {
      const std::string rivi = huono_rivi(huonoja, "q" + nimi(huonoja), "r" + nimi(huonoja));
      kanta += rivi + "\n";
      odotetut_virheet += rivivirhe(rivi);
    }
    kanta += "X" + nimi(hyva) + " = 2 * " + nimi(hyva) + "\n";
    pyynnot += "3 " + nimi(hyva) + " X" + nimi(hyva) + "\n";
    odotettu_tuloste += "6\n" + kKehote;
  }
  ASSERT_EQ(huonoja, 100000u);
  const Ajo ajo = aja(kanta, pyynnot);
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_TRUE(ajo.virheet == odotetut_virheet) << "raportit poikkeavat";
  EXPECT_EQ(ajo.tuloste, odotettu_tuloste + "\n");
}

TEST_F(Rasitus, KymmenenMegatavunRivit) {
  const std::size_t koko = 10 * 1024 * 1024;
  const std::string pitka(koko, 'A');
  const std::string huono = "x = " + std::string(koko, '1') + " * m";
  const std::string kanta = pitka + " = 2 * m\n" + huono + "\nm = 1000 * km\n";
  const std::string huono_pyynto = "5 m " + pitka + "4";
  const Ajo ajo = aja(kanta, "3 m " + pitka + "\n1 km " + pitka + "\n" + huono_pyynto + "\n");
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_TRUE(ajo.virheet ==
              rivivirhe(huono) + "Virhe: virheellinen muunnospyyntö '" + huono_pyynto + "'\n")
      << "virheet poikkeavat, " << ajo.virheet.size() << " tavua";
  EXPECT_EQ(ajo.tuloste, kKehote + "6\n" + kKehote + "2000\n" + kKehote + kKehote + "\n");
}

// The bound of a request line, with its line feed: a line as long is
// answered, one byte longer is refused by its start, and the rest of it is
// skipped up to its line feed, so that the next request is answered; a last
// line without a line feed, too long, is refused too.
TEST_F(Rasitus, PyyntorivinRaja) {
  const std::string mahtuva = "1 km m" + std::string(kPisinRivi - 8, ' ') + "\t";
  const std::string liian_pitka = std::string(kPisinRivi, ' ') + "1 km m";
  const std::string alku = std::string(40, ' ') + "…";
  const Ajo ajo = aja("m = 1000 * km\n", mahtuva + "\n" + liian_pitka + "\n2 km m\n" + liian_pitka);
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_EQ(ajo.tuloste, kKehote + "1000\n" + kKehote + kKehote + "2000\n" + kKehote + kKehote + "\n");
  EXPECT_EQ(ajo.virheet, "Virhe: virheellinen muunnospyyntö '" + alku +
                             "'\nVirhe: virheellinen muunnospyyntö '" + alku + "'\n");
}

// Random lines, white space and high bytes included, must each be loaded or
// reported, exactly as the rule parser judges them, and nothing else.
TEST_F(Rasitus, SatunnaisetTavutTietokantana) {
  std::mt19937 arpa(20261222);
  const std::vector<std::string> palat = {
      "=",  "*",   "+",  "-",    " ",    "\t",      "2",
      "3",  "1.5", "e",  "m",    "km",   "//",      std::string(1, '\0'),
      "\r", "\v",  "\f", "\xff", "\x80", "\xc3\xa4"};
  std::string kanta = "Tarkistus = 7 * Perus\n";
  for (int rivi = 0; rivi < 3000; ++rivi) {
    const int pituus = static_cast<int>(arpa() % 40);
    for (int i = 0; i < pituus; ++i) {
      kanta += arpa() % 2 ? palat[arpa() % palat.size()] : std::string(1, char(arpa() % 256));
    }
    kanta += '\n';
  }
  std::string odotetut_virheet;
  std::istringstream rivit(kanta);
  Saantokanta malli;
  for (std::string rivi; std::getline(rivit, rivi);) {
    const std::string siistitty = trim(rivi);
    if (siistitty.empty() || siistitty.compare(0, 2, "//") == 0) continue;
    if (!malli.jasentele_saanto(siistitty)) odotetut_virheet += rivivirhe(rivi);
  }
  ASSERT_GT(odotetut_virheet.size(), 1000u);
  const Ajo ajo = aja(kanta, "1 Perus Tarkistus\n");
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_TRUE(ajo.virheet == odotetut_virheet) << "raportit poikkeavat";
  EXPECT_EQ(ajo.tuloste, kKehote + "7\n" + kKehote + "\n");
}

TEST_F(Rasitus, SatatuhattaaPyyntoaJoistaJokaViidesVirheellinen) {
  const std::vector<std::string> virheelliset = {"", "x", " a", " a b c", " a\xc3\xa4 b"};
  std::string pyynnot;
  std::string odotettu;
  for (int i = 0; i < 100000; ++i) {
    const std::string luku = std::to_string(i);
    std::string rivi;
    std::string vastaus;
    if (i % 5 == 4) {
      rivi = luku + virheelliset[(i / 5) % virheelliset.size()];
      vastaus = "Virhe: virheellinen muunnospyyntö '" + rivi + "'\n";
    } else if (i % 5 == 3) {
      rivi = luku + " b q";
      vastaus = "Virhe: tuntematon muunnos '" + rivi + "'\n";
    } else {
      rivi = luku + " a b";
      vastaus = std::to_string(3 * i + 1) + "\n";
    }
    pyynnot += rivi + "\n";
    odotettu += kKehote + vastaus;
  }
  const Ajo ajo = aja("b = 3 * a + 1\n", pyynnot, true);
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_TRUE(ajo.tuloste == odotettu + kKehote + "\n") << "vuoropuhelu poikkeaa";
}

TEST_F(Rasitus, TaysiVerkkoJaSaavuttamatonKohde) {
  const std::size_t yksikoita = 300;
  std::string kanta;
  for (std::size_t i = 0; i < yksikoita; ++i) {
    for (std::size_t j = i + 1; j < yksikoita; ++j) kanta += nimi(j) + " = 1 * " + nimi(i) + "\n";
  }
  kanta += "Erillinen = 2 * Toinen\n";
  const std::string eka = nimi(0);
  const std::string viimeinen = nimi(yksikoita - 1);
  const std::string pyynnot = "5 " + eka + " Erillinen\n5 " + viimeinen + " Puuttuva\n5 " + eka +
                              " " + viimeinen + "\n3 Toinen Erillinen\n";
  const Ajo ajo = aja(kanta, pyynnot, true);
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_EQ(ajo.tuloste, kKehote + "Virhe: tuntematon muunnos '5 " + eka + " Erillinen'\n" +
                             kKehote + "Virhe: tuntematon muunnos '5 " + viimeinen +
                             " Puuttuva'\n" + kKehote + "5\n" + kKehote + "6\n" + kKehote + "\n");
}

}  // namespace
