// The dialogue at a terminal: the built program runs on a pseudo-terminal,
// keys are typed into it and what it writes there is read back. With the
// line editor the echo of a line may be drawn with control sequences, so
// the tests look at the answers and error lines, which are written as
// they are; the terminal turns each line feed into a carriage return and a
// line feed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/tuki/paate.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

const char kKanta[] =
    "m = 1000 * km\n"
    "cm = 100 * m\n"
    "m = 1609.344 * mile\n"
    "mil = 1000 * in\n"
    "m = 0.0254 * in\n"
    "F = 1.8 * C + 32\n";
const char kKehote[] = "muunnos> ";
const char kYlos[] = "\x1b[A";
const char kVasen[] = "\x1b[D";
#ifdef MUUNNOS_RIVIEDITORI
constexpr bool kEditori = true;
#else
constexpr bool kEditori = false;
#endif

// Editing, history and completion need the line editor in the build.
#define VAATII_EDITORIN() \
  if (!kEditori) GTEST_SKIP() << "built without the line editor (MUUNNOS_RIVIEDITORI=OFF)"

class Paatteella : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kansio.kunnossa()); }

  std::vector<std::string> komento(const std::string& kanta = kKanta) const {
    return {MUUNNOS_OHJELMA, kansio.kirjoita("kanta", kanta)};
  }

  // Waits for the prompt and, with the editor, for the editor to take keys.
  static void odota_kehotetta(Paate& paate) {
    ASSERT_TRUE(paate.odota(kKehote)) << paate.tuloste();
    if (kEditori) {
      ASSERT_TRUE(paate.odota_merkkitilaa()) << paate.tuloste();
    }
  }

  // Types a line at the prompt and waits for the answer (with its line end).
  static void kysy(Paate& paate, const std::string& nappaimet, const std::string& vastaus) {
    odota_kehotetta(paate);
    ASSERT_TRUE(paate.kirjoita(nappaimet));
    ASSERT_TRUE(paate.odota(vastaus + "\r\n")) << paate.tuloste();
  }

  // Ctrl-D at the prompt: the line feed of the end of input, status 0, and
  // the terminal in the mode it had before.
  static void lopeta(Paate& paate) {
    odota_kehotetta(paate);
    ASSERT_TRUE(paate.kirjoita("\x04"));
    int signaali = 0;
    EXPECT_EQ(paate.lopetus(signaali), 0) << paate.tuloste();
    EXPECT_EQ(signaali, 0);
    EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila));
  }

  TilapainenKansio kansio{"muunnos-paate"};
};

TEST_F(Paatteella, PyyntoVastataanJaCtrlDLopettaaKutenSyotteenLoppu) {
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  kysy(paate, "100 C F\r", "\r\n212");
  lopeta(paate);
  // Nothing after the last prompt but the line feed: no "^D" echoed.
  const std::string& tuloste = paate.tuloste();
  EXPECT_EQ(tuloste.substr(tuloste.rfind(kKehote)), std::string(kKehote) + "\r\n");
}

TEST_F(Paatteella, HistoriaJaMuokkausKeskelta) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  kysy(paate, "100 C F\r", "\r\n212");
  kysy(paate, std::string(kYlos) + "\r", "\r\n212");
  // Left four times from the end of "10 C F" puts the cursor after "10".
  std::string vasemmalle;
  for (int i = 0; i < 4; ++i) vasemmalle += kVasen;
  kysy(paate, "10 C F" + vasemmalle + "4\r", "\r\n219.2");
  // Equal lines in a row are kept once, and empty lines not at all: two
  // steps up from here is "1 km m".
  kysy(paate, "1 km m\r", "\r\n1000");
  kysy(paate, "2 km m\r", "\r\n2000");
  kysy(paate, "2 km m\r", "\r\n2000");
  kysy(paate, "\r", "muunnospyyntö ''");
  kysy(paate, std::string(kYlos) + kYlos + "\r", "\r\n1000");
  lopeta(paate);
}

// A line of blanks, like an empty one, is not kept: one step up from it is
// the request before it.
TEST_F(Paatteella, TyhjienMerkkienRiviEiJaaHistoriaan) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  kysy(paate, "2 km m\r", "\r\n2000");
  kysy(paate, "   \r", "muunnospyyntö '   '");
  kysy(paate, std::string(kYlos) + "\r", "\r\n2000");
  lopeta(paate);
}

TEST_F(Paatteella, TabTaydentaaYksikonNimen) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  // A unique start completes with a blank, also right after the number.
  kysy(paate, "5 k\tm\r", "\r\n5000");
  kysy(paate, "5k\tm\r", "\r\n5000");
  // Several: the first Tab completes "mi" to "mil", the second lists both.
  odota_kehotetta(paate);
  ASSERT_TRUE(paate.kirjoita("1 mi\t\t"));
  ASSERT_TRUE(paate.odota("\r\nmil   mile\r\n")) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("e m\r"));
  ASSERT_TRUE(paate.odota("\r\n1609.34\r\n")) << paate.tuloste();
  // Nothing completes in the number; the Tab is not inserted either.
  kysy(paate, "1\t0 km m\r", "\r\n10000");
  lopeta(paate);
}

TEST_F(Paatteella, TyypitytTavutSellaisinaanJaOhjausmerkitSirkumfleksilla) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  // Ctrl-V puts the escape byte itself into the line.
  kysy(paate, "5 x\x16\x1by m m\r", "Virhe: virheellinen muunnospyyntö '5 x^[y m m'");
  // A byte that is no UTF-8, such as a Latin-1 letter, and a UTF-8 letter
  // reach the request unchanged.
  kysy(paate, "5 \xe4m m\r", "Virhe: virheellinen muunnospyyntö '5 \xe4m m'");
  kysy(paate, "5 \xc3\xa4m m\r", "Virhe: virheellinen muunnospyyntö '5 \xc3\xa4m m'");
  lopeta(paate);
}

TEST_F(Paatteella, TietokannanRiviSirkumfleksilla) {
  Paate paate(komento("m = 1000 * km\nx\x1b]0;otsikko\x07 = 2 * y\n"));
  ASSERT_TRUE(paate.kaynnissa());
  ASSERT_TRUE(paate.odota("Virhe: tietokannassa virheellinen rivi 'x^[]0;otsikko^G = 2 * y'\r\n"))
      << paate.tuloste();
  lopeta(paate);
}

// Standard output to a file: the plain reader, byte for byte as in a pipe;
// only the error line, written to the terminal, is in caret notation.
TEST_F(Paatteella, TulosteTiedostoonIlmanEditoria) {
  Paateasetukset asetukset;
  asetukset.tulostepolku = kansio.tiedosto("tuloste").string();
  Paate paate(komento(), asetukset);
  ASSERT_TRUE(paate.kaynnissa());
  ASSERT_TRUE(paate.kirjoita("100 C F\n1 k\tm m\n5 \x1b m m\n\x04"));
  int signaali = 0;
  EXPECT_EQ(paate.lopetus(signaali), 0) << paate.tuloste();
  EXPECT_EQ(kansio.lue("tuloste"), "muunnos> 212\nmuunnos> muunnos> muunnos> \n");
  EXPECT_NE(paate.tuloste().find("virheellinen muunnospyyntö '1 k\tm m'\r\n"), std::string::npos)
      << paate.tuloste();
  EXPECT_NE(paate.tuloste().find("virheellinen muunnospyyntö '5 ^[ m m'\r\n"), std::string::npos)
      << paate.tuloste();
  EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila));
}

// Ctrl-C, SIGINT and SIGTERM end the program at the prompt, also with a
// line half typed, and leave the terminal in its mode from before.
// Stopped at the prompt (Ctrl-Z) and continued (fg), the program has the
// prompt and the line drawn again, and editing goes on where it was.
TEST_F(Paatteella, JatkoPysahdyksenJalkeenPiirtaaRivinUudelleen) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  odota_kehotetta(paate);
  ASSERT_TRUE(paate.kirjoita("1 m m"));
  ASSERT_TRUE(paate.odota("1 m m"));
  ASSERT_TRUE(paate.laheta(SIGTSTP));
  // The editor gives the terminal back its mode just before it stops.
  for (int i = 0; i < 500 && !sama_tila(paate.tila(), paate.alkutila); ++i) usleep(10000);
  ASSERT_TRUE(sama_tila(paate.tila(), paate.alkutila));
  usleep(100000);
  ASSERT_TRUE(paate.laheta(SIGCONT));
  EXPECT_TRUE(paate.odota(std::string(kKehote) + "1 m m", 10)) << paate.tuloste();
  ASSERT_TRUE(paate.odota_merkkitilaa());
  ASSERT_TRUE(paate.kirjoita(std::string(kVasen) + "c\r"));
  EXPECT_TRUE(paate.odota("\r\n100\r\n")) << paate.tuloste();
  lopeta(paate);
}

// A list longer than a hundred names waits for the user's word: "e" shows
// nothing, "k" shows it.
TEST_F(Paatteella, PitkaLuetteloKysytaanEnsin) {
  VAATII_EDITORIN();
  std::string kanta = "m = 1000 * km\n";
  for (char eka = 'a'; eka <= 'e'; ++eka) {
    for (char toka = 'a'; toka <= 'x'; ++toka) kanta += std::string("y") + eka + toka + " = m\n";
  }
  Paate paate(komento(kanta));
  ASSERT_TRUE(paate.kaynnissa());
  odota_kehotetta(paate);
  const std::string kysymys = "kaikki 120 nimeä? (k/e) ";
  ASSERT_TRUE(paate.kirjoita("1 y\t\t"));
  ASSERT_TRUE(paate.odota(kysymys)) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("e"));
  ASSERT_TRUE(paate.odota(std::string(kKehote) + "1 y")) << paate.tuloste();
  // The line is as it was, so the next Tab asks again.
  ASSERT_TRUE(paate.kirjoita("\t"));
  ASSERT_TRUE(paate.odota(kysymys)) << paate.tuloste();
  EXPECT_EQ(paate.tuloste().find("yaa"), std::string::npos);
  ASSERT_TRUE(paate.kirjoita("k"));
  EXPECT_TRUE(paate.odota("yaa")) << paate.tuloste();
  EXPECT_TRUE(paate.odota("yex")) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("ex m\r"));
  EXPECT_TRUE(paate.odota("\r\n1\r\n")) << paate.tuloste();
  lopeta(paate);
}

// A hundred names, the most that is listed without asking.
TEST_F(Paatteella, SataNimeaNaytetaanKysymatta) {
  VAATII_EDITORIN();
  std::string kanta = "m = 1000 * km\n";
  for (char eka = 'a'; eka <= 'j'; ++eka) {
    for (char toka = 'a'; toka <= 'j'; ++toka) kanta += std::string("y") + eka + toka + " = m\n";
  }
  Paate paate(komento(kanta));
  ASSERT_TRUE(paate.kaynnissa());
  odota_kehotetta(paate);
  ASSERT_TRUE(paate.kirjoita("1 y\t\t"));
  EXPECT_TRUE(paate.odota("yjj")) << paate.tuloste();
  EXPECT_EQ(paate.tuloste().find("(k/e)"), std::string::npos);
  ASSERT_TRUE(paate.kirjoita("jj m\r"));
  EXPECT_TRUE(paate.odota("\r\n1\r\n")) << paate.tuloste();
  lopeta(paate);
}

#ifdef MUUNNOS_ILMAN_LIBEDITIA
// Where libedit.so.2 cannot be opened, the plain line reader serves the
// terminal: the answers are the same, and the keys the editor would take,
// here the up arrow, reach the request as bytes, shown in caret notation.
TEST_F(Paatteella, IlmanLibeditiaRivinlukijaPalvelee) {
  Paate paate({MUUNNOS_ILMAN_LIBEDITIA, kansio.kirjoita("kanta", kKanta)});
  ASSERT_TRUE(paate.kaynnissa());
  ASSERT_TRUE(paate.odota(kKehote)) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("100 C F\r"));
  ASSERT_TRUE(paate.odota("\r\n212\r\n")) << paate.tuloste();
  ASSERT_TRUE(paate.odota(kKehote)) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita(std::string(kYlos) + "\r"));
  ASSERT_TRUE(paate.odota("virheellinen muunnospyyntö '^[[A'")) << paate.tuloste();
  ASSERT_TRUE(paate.odota(kKehote)) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("\x04"));
  int signaali = 0;
  EXPECT_EQ(paate.lopetus(signaali), 0) << paate.tuloste();
  EXPECT_EQ(signaali, 0);
  EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila));
}
#endif

TEST_F(Paatteella, SignaaliLopettaaJaTilaPalautuu) {
  struct Tapaus {
    const char* nappaimet;
    int signaali;  // sent with kill() unless 0
    int odotettu;
  };
  for (const Tapaus& t : {Tapaus{"\x03", 0, SIGINT}, Tapaus{"5 k", SIGINT, SIGINT},
                          Tapaus{"", SIGTERM, SIGTERM}, Tapaus{"12 C", SIGTERM, SIGTERM}}) {
    Paate paate(komento());
    ASSERT_TRUE(paate.kaynnissa());
    kysy(paate, "100 C F\r", "\r\n212");
    odota_kehotetta(paate);
    // The editor has the terminal in its own mode while it waits.
    EXPECT_EQ(sama_tila(paate.tila(), paate.alkutila), !kEditori);
    if (*t.nappaimet != '\0') {
      ASSERT_TRUE(paate.kirjoita(t.nappaimet));
      if (t.signaali != 0) {
        ASSERT_TRUE(paate.odota(t.nappaimet));
      }
    }
    if (t.signaali != 0) {
      ASSERT_TRUE(paate.laheta(t.signaali));
    }
    int signaali = 0;
    EXPECT_EQ(paate.lopetus(signaali), -1) << paate.tuloste();
    EXPECT_EQ(signaali, t.odotettu);
    EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila)) << t.nappaimet;
  }
}

}  // namespace
