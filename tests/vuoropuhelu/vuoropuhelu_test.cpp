// The dialogue at a terminal: the built program runs on a pseudo-terminal,
// keys are typed into it and what it writes there is read back. With the
// line editor the echo of a line may be drawn with control sequences, so
// the tests look at the answers and error lines, which are written as
// they are; the terminal turns each line feed into a carriage return and a
// line feed.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/tuki/ohjelma_ajo.h"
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
// Lengths, speeds, temperatures and times, for completion and hints.
const char kNopeudet[] =
    "m = 1000 * km\n"
    "m = 0.01 * cm\n"
    "kmh = 3.6 * mps\n"
    "mps = 0.44704 * mph\n"
    "kmh = 1.852 * kn\n"
    "F = 1.8 * C + 32\n"
    "s = 3600 * h\n";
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
    EXPECT_EQ(paate.lopetus(), Loppu::poistui(0)) << paate.tuloste();
    EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila));
  }

  // A database of m, km and the aliases of m "y" + eka + toka, eka from a
  // to viimeinen_eka and toka from a to viimeinen_toka: that many names
  // begin with "y".
  static std::string y_nimet(char viimeinen_eka, char viimeinen_toka) {
    std::string kanta = "m = 1000 * km\n";
    for (char eka = 'a'; eka <= viimeinen_eka; ++eka) {
      for (char toka = 'a'; toka <= viimeinen_toka; ++toka) {
        kanta += std::string("y") + eka + toka + " = m\n";
      }
    }
    return kanta;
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
  // Equal lines in a row are kept once, and empty lines and lines of
  // blanks not at all: two steps up from here is "1 km m".
  kysy(paate, "1 km m\r", "\r\n1000");
  kysy(paate, "2 km m\r", "\r\n2000");
  kysy(paate, "2 km m\r", "\r\n2000");
  kysy(paate, "\r", "muunnospyyntö ''");
  kysy(paate, "   \r", "muunnospyyntö '   '");
  kysy(paate, std::string(kYlos) + kYlos + "\r", "\r\n1000");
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
  // A Tab after other keys is a first Tab again, even where the line is as
  // it was at the Tab before: here it has nothing to add and lists nothing.
  odota_kehotetta(paate);
  const std::size_t alku = paate.tuloste().size();
  ASSERT_TRUE(paate.kirjoita("1 mil\te\x7f\te m\r"));
  ASSERT_TRUE(paate.odota("\r\n1609.34\r\n")) << paate.tuloste();
  EXPECT_EQ(paate.tuloste().find("mil   mile", alku), std::string::npos) << paate.tuloste();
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

// A bidirectional control would make the terminal show the rest of the line
// in another order than it stands, in the error line and in its hint: both
// show it by its code point, and it never reaches the terminal as it is
// (the terminal's echo of the line typed aside).
TEST_F(Paatteella, SuuntamerkitNakyviin) {
  Paateasetukset asetukset;
  asetukset.tulostepolku = kansio.tiedosto("tuloste").string();
  Paate paate(komento("m = 1000 * km\n"), asetukset);
  ASSERT_TRUE(paate.kaynnissa());
  ASSERT_TRUE(paate.kirjoita("5 km \xe2\x80\xaem\xe2\x81\xa6\n\x04"));
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(0)) << paate.tuloste();
  const std::string naytetty = paate.tuloste();
  const std::string virherivi = "Virhe: virheellinen muunnospyyntö '5 km <U+202E>m<U+2066>'\r\n";
  const std::size_t kohta = naytetty.find(virherivi);
  ASSERT_NE(kohta, std::string::npos) << naytetty;
  EXPECT_EQ(naytetty.find("  ", kohta + virherivi.size()), kohta + virherivi.size()) << naytetty;
  EXPECT_EQ(naytetty.find("\xe2\x80\xae", kohta), std::string::npos) << naytetty;
  EXPECT_EQ(naytetty.find("\xe2\x81\xa6", kohta), std::string::npos) << naytetty;
}

// U+009B and a lone byte 0x9B are CSI to a terminal that honours C1
// controls, like ESC [: in a database line and in a request they are shown,
// and never reach the terminal as they are. The requests are read by the
// plain reader (standard output to a file), which takes every byte typed.
TEST_F(Paatteella, C1OhjausmerkitNakyviin) {
  Paateasetukset asetukset;
  asetukset.tulostepolku = kansio.tiedosto("tuloste").string();
  Paate paate(komento("m = 1000 * km\nx\xc2\x9b"
                      "2J = 2 * y\nz\x9b"
                      "2J = 2 * y\n"),
              asetukset);
  ASSERT_TRUE(paate.kaynnissa());
  ASSERT_TRUE(
      paate.kirjoita("5 \xc2\x9b"
                     "2J m\n5 \x9b"
                     "2J m\n\x04"));
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(0)) << paate.tuloste();
  const std::string naytetty = paate.tuloste();
  for (const char* rivi : {"Virhe: tietokannassa virheellinen rivi 'x<U+009B>2J = 2 * y'\r\n",
                           "Virhe: tietokannassa virheellinen rivi 'z<9B>2J = 2 * y'\r\n",
                           "Virhe: virheellinen muunnospyyntö '5 <U+009B>2J m'\r\n",
                           "Virhe: virheellinen muunnospyyntö '5 <9B>2J m'\r\n"}) {
    EXPECT_NE(naytetty.find(rivi), std::string::npos) << rivi << "\n" << naytetty;
  }
  EXPECT_EQ(naytetty.find("\x9b"
                          "2J m'"),
            std::string::npos)
      << naytetty;
  EXPECT_EQ(naytetty.find("\x9b"
                          "2J = 2"),
            std::string::npos)
      << naytetty;
}

// Standard output to a file: the plain reader, byte for byte as in a pipe;
// only the error line, written to the terminal, is in caret notation.
TEST_F(Paatteella, TulosteTiedostoonIlmanEditoria) {
  Paateasetukset asetukset;
  asetukset.tulostepolku = kansio.tiedosto("tuloste").string();
  Paate paate(komento(), asetukset);
  ASSERT_TRUE(paate.kaynnissa());
  ASSERT_TRUE(paate.kirjoita("100 C F\n1 k\tm m\n5 \x1b m m\n\x04"));
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(0)) << paate.tuloste();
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
  ASSERT_TRUE(paate.kirjoita("\x1a"));
  // The editor gives the terminal back its mode before it stops.
  ASSERT_TRUE(paate.odota_pysahdysta()) << paate.tuloste();
  EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila));
  ASSERT_TRUE(paate.laheta(SIGCONT));
  EXPECT_TRUE(paate.odota(std::string(kKehote) + "1 m m")) << paate.tuloste();
  ASSERT_TRUE(paate.odota_merkkitilaa());
  ASSERT_TRUE(paate.kirjoita(std::string(kVasen) + "c\r"));
  EXPECT_TRUE(paate.odota("\r\n100\r\n")) << paate.tuloste();
  lopeta(paate);
}

// A list longer than a hundred names waits for the user's word: "e" shows
// nothing, "k" shows it.
TEST_F(Paatteella, PitkaLuetteloKysytaanEnsin) {
  VAATII_EDITORIN();
  Paate paate(komento(y_nimet('e', 'x')));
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
  Paate paate(komento(y_nimet('j', 'j')));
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
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(0)) << paate.tuloste();
  EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila));
}
#endif

// An inflected Finnish word gets its base form from libvoikko, which the
// tests run with; where the library cannot be opened, the hint of a letter
// outside a–z stands alone, and the dialogue goes on.
TEST_F(Paatteella, TaivutettuSanaVoikollaJaIlman) {
  const std::string kanta = kansio.kirjoita("kanta", "m = 1000 * km\nm = metri\n");
  struct Tapaus {
    std::string ohjelma, vihje;
  };
  const std::string kirjaimet = "yksikön 'metreinä' merkki 'ä' ei ole kirjain a–z tai A–Z";
  for (const Tapaus& t :
       {Tapaus{MUUNNOS_OHJELMA,
               "'metreinä' on taivutettu muoto; kirjoita 'metri'"},
        Tapaus{MUUNNOS_ILMAN_VOIKKOA, kirjaimet}}) {
    Paate paate({t.ohjelma, kanta});
    ASSERT_TRUE(paate.kaynnissa());
    kysy(paate, "5 km metreinä\r", "\r\n  " + t.vihje);
    kysy(paate, "5 km metri\r", "\r\n5000");
    lopeta(paate);
  }
}

TEST_F(Paatteella, SignaaliLopettaaJaTilaPalautuu) {
  struct Tapaus {
    const char* nappaimet;
    int signaali;  // sent with kill() unless 0
    int odotettu;
  };
  // A core dump of SIGABRT or SIGSEGV is not wanted in the test's folder.
  struct rlimit ydin {};
  getrlimit(RLIMIT_CORE, &ydin);
  const rlimit ennen = ydin;
  ydin.rlim_cur = 0;
  setrlimit(RLIMIT_CORE, &ydin);
  for (const Tapaus& t :
       {Tapaus{"\x03", 0, SIGINT}, Tapaus{"5 k", SIGINT, SIGINT}, Tapaus{"", SIGTERM, SIGTERM},
        Tapaus{"12 C", SIGTERM, SIGTERM}, Tapaus{"5 k", SIGUSR1, SIGUSR1},
        Tapaus{"5 k", SIGALRM, SIGALRM}, Tapaus{"5 k", SIGPIPE, SIGPIPE},
        Tapaus{"5 k", SIGABRT, SIGABRT}, Tapaus{"5 k", SIGSEGV, SIGSEGV}}) {
    SCOPED_TRACE(t.odotettu);
#ifdef MUUNNOS_ASAN
    // The sanitizer's runtime takes SIGSEGV itself, ahead of the program.
    if (t.odotettu == SIGSEGV) continue;
#endif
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
    EXPECT_EQ(paate.lopetus(), Loppu::signaalilla(t.odotettu)) << paate.tuloste();
    EXPECT_TRUE(sama_tila(paate.tila(), paate.alkutila)) << t.nappaimet;
    // The paste mode is off again: its last sequence turns it off.
    const std::string tuloste = paate.tuloste();
    if (kEditori) {
      EXPECT_GT(tuloste.rfind("\x1b[?2004l"), tuloste.rfind("\x1b[?2004h")) << tuloste;
    }
  }
  setrlimit(RLIMIT_CORE, &ennen);
}

// In the target position Tab offers the units the source converts to; after
// a word that is no unit of the rule base, and in the source position, all.
TEST_F(Paatteella, TabKohteenaVainSaavutettavat) {
  VAATII_EDITORIN();
  Paate paate(komento(kNopeudet));
  ASSERT_TRUE(paate.kaynnissa());
  odota_kehotetta(paate);
  ASSERT_TRUE(paate.kirjoita("5 kmh \t\t"));
  ASSERT_TRUE(paate.odota("\r\nkn   mph  mps\r\n")) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("mps\r"));
  ASSERT_TRUE(paate.odota("\r\n1.38889\r\n")) << paate.tuloste();
  // "c" is unique among what km reaches: cm, not C.
  kysy(paate, "5 km c\t\r", "\r\n500000");
  for (const char* alku : {"5 x \t\t", "5 \t\t"}) {
    odota_kehotetta(paate);
    ASSERT_TRUE(paate.kirjoita(alku));
    ASSERT_TRUE(paate.odota("\r\nC    F    cm   h    km   kmh  kn   m    mph  mps  s\r\n")) << alku;
    // Ctrl-U and Enter: an empty request. Its error line comes before the
    // next prompt, which the list's own redraw of the prompt must not stand
    // for: keys typed ahead while the line is answered may meet the
    // terminal in its other mode.
    ASSERT_TRUE(paate.kirjoita("\x15\r"));
    ASSERT_TRUE(paate.odota("muunnospyyntö ''\r\n")) << paate.tuloste();
  }
  lopeta(paate);
}

// A hint under every error line, at a terminal only, broken between words
// at the terminal's 80 columns: through a pipe standard error holds the
// error lines alone, byte for byte.
TEST_F(Paatteella, VihjeVirheenAllaVainPaatteella) {
  struct Tapaus {
    const char* rivi;
    const char* virhe;
    const char* vihje;  // its lines joined by the terminal's "\r\n"
  };
  const std::vector<Tapaus> tapaukset = {
      {"1 kilometri m", "tuntematon muunnos '1 kilometri m'",
       "yksikköä 'kilometri' ei ole tietokannassa; nimet näkyvät Tab-näppäimellä tai:\r\n"
       "  muunnos-tarkista TIETOKANTA YKSIKKÖ"},
      {"5 km kmh", "tuntematon muunnos '5 km kmh'",
       "mikään sääntö ei yhdistä yksiköitä 'km' ja 'kmh'; km muuntuu esim. yksiköiksi\r\n"
       "  m, cm ja kmh yksiköiksi kn, mph, mps"},
      {"1,5 km m", "virheellinen muunnospyyntö '1,5 km m'", "desimaalierotin on piste: 1.5"},
      {"3 kmö m", "virheellinen muunnospyyntö '3 kmö m'",
       "yksikön 'kmö' merkki 'ö' ei ole kirjain a–z tai A–Z; kirjoita 'km'"},
      {"20 °c F", "virheellinen muunnospyyntö '20 °c F'",
       "yksikön '°c' merkki '°' ei kuulu nimeen; kirjoita 'C'"},
      {"100 km/t mps", "virheellinen muunnospyyntö '100 km/t mps'",
       "yksikön 'km/t' merkki '/' ei kuulu nimeen; kirjoita 'kmh'"},
      {"1e999 km m", "virheellinen muunnospyyntö '1e999 km m'",
       "luku '1e999' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3"},
      // A quoted control byte is in caret notation in the hint too.
      {"5 \x16\x1b/h m", "virheellinen muunnospyyntö '5 ^[/h m'",
       "yksikön '^[/h' merkki '^[' ei ole kirjain a–z tai A–Z"},
      {"5 km", "virheellinen muunnospyyntö '5 km'", "tulosyksikkö puuttuu; esim. '5 km m'"},
      {"km m", "virheellinen muunnospyyntö 'km m'", "luku puuttuu: kirjoita '1 km m'"},
      {"5 km to m", "virheellinen muunnospyyntö '5 km to m'",
       "sana 'to' ei kuulu pyyntöön; kirjoita '5 km m'"},
      {"1 000 m km", "virheellinen muunnospyyntö '1 000 m km'",
       "luvussa ei ole välilyöntejä: kirjoita '1000 m km'"},
      {"help", "virheellinen muunnospyyntö 'help'",
       "pyyntö: LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '5 km m'; lopetus Ctrl-D; man muunnos"},
      {"5 t s", "tuntematon muunnos '5 t s'", "t: 'h' (tunti)"},
  };
  Paate paate(komento(kNopeudet));
  ASSERT_TRUE(paate.kaynnissa());
  std::string syote;
  std::string putkeen;
  for (const Tapaus& t : tapaukset) {
    odota_kehotetta(paate);
    ASSERT_TRUE(paate.kirjoita(std::string(t.rivi) + "\r"));
    ASSERT_TRUE(paate.odota(std::string("Virhe: ") + t.virhe + "\r\n")) << paate.tuloste();
    syote += std::string(t.rivi) + "\n";
    putkeen += std::string("Virhe: ") + t.virhe + "\n";
  }
  lopeta(paate);
  // Each error line, its hint, then the next prompt (with the editor, after
  // the sequence that turns the paste mode on).
  for (const Tapaus& t : tapaukset) {
    const std::string odotettu = std::string("Virhe: ") + t.virhe + "\r\n  " + t.vihje + "\r\n" +
                                 (kEditori ? "\x1b[?2004h" : "") + kKehote;
    EXPECT_NE(paate.tuloste().find(odotettu), std::string::npos) << odotettu;
  }
  putkeen.replace(putkeen.find("^["), 2, "\x1b");
  syote.replace(syote.find("\x16"), 1, "");
  const Ajo ajo = aja_ohjelma(kansio, komento(kNopeudet), syote);
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_EQ(ajo.virheet, putkeen);
}

// The hint goes with the error line to standard error, so it is written
// when standard error is a terminal, whatever standard output is.
TEST_F(Paatteella, VihjeKunVirheetPaatteelle) {
  Paateasetukset asetukset;
  asetukset.tulostepolku = kansio.tiedosto("tuloste").string();
  Paate paate(komento(kNopeudet), asetukset);
  ASSERT_TRUE(paate.kaynnissa());
  ASSERT_TRUE(paate.kirjoita("1 kilometri m\n\x04"));
  EXPECT_EQ(paate.lopetus(), Loppu::poistui(0)) << paate.tuloste();
  EXPECT_NE(paate.tuloste().find("Virhe: tuntematon muunnos '1 kilometri m'\r\n"
                                 "  yksikköä 'kilometri' ei ole tietokannassa; nimet näkyvät "
                                 "Tab-näppäimellä tai:\r\n"),
            std::string::npos)
      << paate.tuloste();
}

// A Tab after the line changed is a first Tab again, which completes: here
// "mi" to "mil", where a second Tab would list mil and mile. Ctrl-D on a
// line that is not empty deletes the character under the cursor, even at
// the start of the line, and does not end the input.
TEST_F(Paatteella, SarkainMuutoksenJalkeenJaCtrlDRivinAlussa) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  kysy(paate, "1 m\ti\te m\r", "\r\n1609.34");
  kysy(paate, "51 km m\x01\x04\r", "\r\n1000");
  lopeta(paate);
}

// The start at a terminal: after the error line of a wrong number of
// arguments, or of an option taken for a database, how the program is
// called; after a database that cannot be opened, why; after a rejected
// line, its number and the checker's command. Through a pipe, the error
// lines alone.
TEST_F(Paatteella, AloituksenOhjeVainPaatteella) {
  const std::string kaytto = "  käyttö: muunnos TIETOKANTA; ohje: man muunnos\r\n  esim. muunnos ";
  const std::string puuttuva = kansio.tiedosto("puuttuu").string();
  const std::string bom = kansio.kirjoita("bom kanta", "\xef\xbb\xbfm = 1000 * km\nx y\n");
  struct Tapaus {
    std::vector<std::string> komento;
    std::string virhe;  // on standard error through a pipe
    std::string paatteella;
  };
  const std::string avaus = "Virhe: tietokannan avaaminen epäonnistui\n";
  const std::vector<Tapaus> tapaukset = {
      {{MUUNNOS_OHJELMA}, "Virhe: virheellinen määrä komentoriviparametreja\n", kaytto},
      {{MUUNNOS_OHJELMA, "a", "b"}, "Virhe: virheellinen määrä komentoriviparametreja\n", kaytto},
      {{MUUNNOS_OHJELMA, "--help"}, avaus, "  '--help': tiedostoa ei ole\r\n" + kaytto},
      {{MUUNNOS_OHJELMA, puuttuva}, avaus, "  '" + puuttuva + "': tiedostoa ei ole\r\n"},
      {{MUUNNOS_OHJELMA, kansio.polku().string()},
       avaus,
       "  '" + kansio.polku().string() + "': polku on hakemisto\r\n"},
  };
  for (const Tapaus& t : tapaukset) {
    Paate paate(t.komento);
    ASSERT_TRUE(paate.kaynnissa());
    EXPECT_EQ(paate.lopetus(), Loppu::poistui(1)) << paate.tuloste();
    std::string odotettu = t.virhe;
    odotettu.replace(odotettu.size() - 1, 1, "\r\n");
    EXPECT_EQ(paate.tuloste().find(odotettu + t.paatteella), 0u) << paate.tuloste();
    EXPECT_EQ(paate.tuloste().find("muunnos>"), std::string::npos);
    const Ajo ajo = aja_ohjelma(kansio, t.komento, "");
    EXPECT_EQ(ajo.tila, 1);
    EXPECT_EQ(ajo.virheet, t.virhe);
  }
  // The example names the bundled database where it is installed.
  Paate paate({MUUNNOS_OHJELMA});
  ASSERT_TRUE(paate.kaynnissa());
  EXPECT_TRUE(paate.odota("/share/muunnos/yksikot.txt\r\n")) << paate.tuloste();
  // A byte-order mark at the start of the file is named; the path goes
  // into the command between apostrophes, for its blank. The CR of a CRLF
  // line end, which the error line shows as ^M, is told to be no fault.
  const std::string crlf = kansio.kirjoita("crlf.txt", "m = 1000 * km\r\nkm = 1000 m\r\n");
  struct Hylatty {
    std::string polku;
    std::vector<std::string> paatteella;
  };
  const std::vector<Hylatty> hylatyt = {
      {bom,
       {"Virhe: tietokannassa virheellinen rivi '\xef\xbb\xbfm = 1000 * km'\r\n"
        "  rivin 1 alussa on tavujärjestysmerkki (BOM, U+FEFF): poista se\r\n"
        "  rivi 1; syy: muunnos-tarkista '" +
            bom + "'\r\n",
        "Virhe: tietokannassa virheellinen rivi 'x y'\r\n  rivi 2; syy: muunnos-tarkista '" + bom +
            "'\r\n"}},
      {crlf,
       {"Virhe: tietokannassa virheellinen rivi 'km = 1000 m^M'\r\n"
        "  rivin lopun ^M on CRLF-rivinvaihdon CR: se on sallittu eikä ole vian syy\r\n"
        "  rivi 2; syy: muunnos-tarkista " +
        crlf + "\r\n"}},
  };
  for (const Hylatty& h : hylatyt) {
    Paate paate_h({MUUNNOS_OHJELMA, h.polku});
    ASSERT_TRUE(paate_h.kaynnissa());
    for (const std::string& odotettu : h.paatteella) {
      EXPECT_TRUE(paate_h.odota(odotettu)) << paate_h.tuloste();
    }
    lopeta(paate_h);
  }
  // Through a pipe only the error line is written.
  EXPECT_EQ(aja_ohjelma(kansio, {MUUNNOS_OHJELMA, crlf}, "").virheet,
            "Virhe: tietokannassa virheellinen rivi 'km = 1000 m\r'\n");
}

// Where no database is installed, the usage line's example names the
// clone's own, from the folder the program is started in.
TEST_F(Paatteella, KayttoohjeenKantaOnOlemassa) {
  for (const char* asennettu :
       {"/usr/share/muunnos/yksikot.txt", "/usr/local/share/muunnos/yksikot.txt"}) {
    if (::access(asennettu, F_OK) == 0) GTEST_SKIP() << asennettu << " is installed";
  }
  std::filesystem::create_directory(kansio.tiedosto("data"));
  ASSERT_FALSE(kansio.kirjoita("data/yksikot.txt", "m = 1000 * km\n").empty());
  for (const std::string& kansiosta : {std::string(), std::string("/data")}) {
    const std::string tulos = kansiosta.empty() ? "data/yksikot.txt" : "../data/yksikot.txt";
    Paate paate({"sh", "-c", "cd \"$1\" && exec \"$2\"", "sh", kansio.polku().string() + kansiosta,
                 MUUNNOS_OHJELMA});
    ASSERT_TRUE(paate.kaynnissa());
    EXPECT_TRUE(paate.odota("  esim. muunnos " + tulos + "\r\n")) << paate.tuloste();
    EXPECT_EQ(paate.lopetus(), Loppu::poistui(1)) << paate.tuloste();
  }
}

// Ctrl-C at the prompt ends the program with the cursor on a line of its
// own, after the line typed.
TEST_F(Paatteella, CtrlCJattaaKohdistimenUudelleRiville) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  odota_kehotetta(paate);
  ASSERT_TRUE(paate.kirjoita("5 km"));
  ASSERT_TRUE(paate.odota("5 km"));
  ASSERT_TRUE(paate.kirjoita("\x03"));
  EXPECT_EQ(paate.lopetus(), Loppu::signaalilla(SIGINT)) << paate.tuloste();
  const std::string& tuloste = paate.tuloste();
  const std::string jalkeen = tuloste.substr(tuloste.rfind("5 km") + 4);
  EXPECT_NE(jalkeen.find("\r\n"), std::string::npos) << tuloste;
}

// Ctrl-R finds an earlier line; an arrow key or End accepts it and moves
// the cursor, so that the next keys edit the line found.
TEST_F(Paatteella, HakuHyvaksytaanNuolinappaimella) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  kysy(paate, "1 mile m\r", "\r\n1609.34");
  kysy(paate, "2 km m\r", "\r\n2000");
  kysy(paate, "\x12mil\x1b[C\r", "\r\n1609.34");
  // End, then one more letter: "2 km mm" is not a unit of the base.
  kysy(paate, "\x12km\x1b[4~m\r", "tuntematon muunnos '2 km mm'");
  // Home in the SS3 form, then a digit in front of the number.
  kysy(paate, "\x12mile\x1bOH3\r", "\r\n49889.7");
  lopeta(paate);
}

// A list taller than the window is shown a screen (23 lines) at a time:
// Enter adds a line, a space the next screen, q stops.
TEST_F(Paatteella, PitkaLuetteloSivuittain) {
  VAATII_EDITORIN();
  std::string kanta = "m = 1000 * km\n";
  std::vector<std::string> nimet;
  for (int i = 0; i < 30; ++i) {
    nimet.push_back(std::string("p") + static_cast<char>('a' + i / 26) +
                    static_cast<char>('a' + i % 26) + std::string(37, 'x'));
    kanta += nimet.back() + " = m\n";
  }
  Paate paate(komento(kanta));
  ASSERT_TRUE(paate.kaynnissa());
  odota_kehotetta(paate);
  const std::string lisaa = "--Lisää-- (välilyönti, Enter tai q)";
  ASSERT_TRUE(paate.kirjoita("1 p\t\t"));
  ASSERT_TRUE(paate.odota(nimet[22] + "\r\n" + lisaa)) << paate.tuloste();
  EXPECT_EQ(paate.tuloste().find(nimet[23]), std::string::npos);
  ASSERT_TRUE(paate.kirjoita("\r"));
  ASSERT_TRUE(paate.odota(nimet[23] + "\r\n" + lisaa)) << paate.tuloste();
  EXPECT_EQ(paate.tuloste().find(nimet[24]), std::string::npos);
  ASSERT_TRUE(paate.kirjoita(" "));
  ASSERT_TRUE(paate.odota(nimet[29] + "\r\n")) << paate.tuloste();
  ASSERT_TRUE(paate.odota(std::string(kKehote) + "1 p")) << paate.tuloste();
  // Again from the start, stopped after the first screen.
  ASSERT_TRUE(paate.kirjoita("\t\t"));
  ASSERT_TRUE(paate.odota(nimet[22] + "\r\n" + lisaa)) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("q"));
  ASSERT_TRUE(paate.odota(std::string(kKehote) + "1 p")) << paate.tuloste();
  const std::string jalkeen = paate.tuloste().substr(paate.tuloste().rfind(lisaa));
  EXPECT_EQ(jalkeen.find(nimet[23]), std::string::npos) << jalkeen;
  ASSERT_TRUE(paate.kirjoita("ab" + std::string(37, 'x') + " m\r"));
  EXPECT_TRUE(paate.odota("\r\n1\r\n")) << paate.tuloste();
  lopeta(paate);
}

// Stopped at the pager's question (Ctrl-Z) and continued (fg), the program
// draws the question again on its line, and the pager goes on.
TEST_F(Paatteella, SivuttajanKysymysPiirretaanJatkossa) {
  VAATII_EDITORIN();
  std::string kanta = "m = 1000 * km\n";
  for (int i = 0; i < 30; ++i) {
    kanta += std::string("p") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) +
             std::string(37, 'x') + " = m\n";
  }
  Paate paate(komento(kanta));
  ASSERT_TRUE(paate.kaynnissa());
  odota_kehotetta(paate);
  const std::string lisaa = "--Lisää-- (välilyönti, Enter tai q)";
  ASSERT_TRUE(paate.kirjoita("1 p\t\t"));
  ASSERT_TRUE(paate.odota(lisaa)) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("\x1a"));
  ASSERT_TRUE(paate.odota_pysahdysta()) << paate.tuloste();
  ASSERT_TRUE(paate.laheta(SIGCONT));
  EXPECT_TRUE(paate.odota("\r\x1b[J" + lisaa)) << paate.tuloste();
  ASSERT_TRUE(paate.odota_merkkitilaa());
  ASSERT_TRUE(paate.kirjoita("q"));
  ASSERT_TRUE(paate.odota(std::string(kKehote) + "1 p")) << paate.tuloste();
  ASSERT_TRUE(paate.kirjoita("aa" + std::string(37, 'x') + " m\r"));
  EXPECT_TRUE(paate.odota("\r\n1\r\n")) << paate.tuloste();
  lopeta(paate);
}

// A bracketed paste goes into the line as pasted: its tabs are blanks of
// the request, not Tabs that complete; a line end in it ends the line. The
// mode is on while a line is read and off before the answer; a Tab typed
// after the paste completes.
TEST_F(Paatteella, LiitettyTekstiSellaisenaan) {
  VAATII_EDITORIN();
  Paate paate(komento());
  ASSERT_TRUE(paate.kaynnissa());
  kysy(paate, "\x1b[200~1\tkm\tm\x1b[201~\r", "\x1b[?2004l\r\n1000");
  EXPECT_EQ(paate.tuloste().find(std::string("\x1b[?2004h") + kKehote), 0u);
  kysy(paate, "\x1b[200~2\tkm\tm\r3\tkm\x1b[201~\tm\r", "\r\n2000");
  ASSERT_TRUE(paate.odota("\r\n3000\r\n")) << paate.tuloste();
  lopeta(paate);
}

}  // namespace
