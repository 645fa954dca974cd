// End-to-end tests of muunnos: the built program runs as a child process
// with its standard input read from a file and its standard output and
// standard error captured, and both streams and the exit status are compared
// byte for byte with what is expected.
//
// Every file tapaukset/*.tapaus is one case. Its format:
//
//   Lines before the first marker line are a free-text description.
//   A marker line "--- NAME" starts a section:
//     --- args    program arguments, one per line; without this section the
//                 program gets the single argument {kanta}; an args section
//                 with no lines gives no arguments at all
//     --- kanta   contents of the database file (missing: an empty file)
//     --- syote   standard input (missing: empty)
//     --- stdout  expected standard output (missing: empty)
//     --- stderr  expected standard error (missing: empty)
//     --- status  expected exit status, a decimal number (required)
//   Section content is taken byte for byte, every line with its line feed.
//   Escapes: \r \t \v \f \\ and \xHH (two hex digits); a backslash at the
//   very end of a line drops that line's line feed, so "abc\" followed by
//   a marker line gives "abc" with no line feed. Blanks at the end of a line
//   are best written as \x20 so that no editor can strip them.
//   In arguments {kanta} stands for the path of the database written from
//   the kanta section, {hakemisto} for an existing directory and {puuttuu}
//   for a path that does not exist.
//
// If the environment variable MUUNNOS_TESTIKAARE is set, its blank-separated
// words are put in front of the program on the command line, for instance
// "valgrind --leak-check=full --error-exitcode=1 -q".
//
// Besides the case files, the generated tests below run a chain of 200 000
// units end to end and check known values in the bundled database.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"

#ifndef MUUNNOS_OHJELMA
#error "MUUNNOS_OHJELMA must give the path of the built program"
#endif
#ifndef MUUNNOS_TAPAUKSET
#error "MUUNNOS_TAPAUKSET must give the folder of the case files"
#endif
#ifndef MUUNNOS_DATA
#error "MUUNNOS_DATA must give the folder of the bundled database"
#endif

namespace fs = std::filesystem;

namespace {

const std::string KEHOTE = "muunnos> ";

// ---------------------------------------------------------------------------
// Running the program

// Runs the built program, wrapped in MUUNNOS_TESTIKAARE where that is set,
// with the given arguments and standard input, in the folder `hak`.
Ajo aja_muunnos(const std::vector<std::string>& argumentit, const std::string& syote,
                const TilapainenKansio& hak) {
  std::vector<std::string> komento = {MUUNNOS_OHJELMA};
  komento.insert(komento.end(), argumentit.begin(), argumentit.end());
  Ajoasetukset asetukset;
  asetukset.syote = syote;
  asetukset.kaarella = true;
  return aja_ohjelma(hak, komento, asetukset);
}

// ---------------------------------------------------------------------------
// Readable comparison

// Shows bytes so that control bytes can be seen: one display line for every
// line of the text, each ending in \n where the text has a line feed.
std::string nakyvaksi(const std::string& tavut) {
  static const char heksa[] = "0123456789abcdef";
  std::string tulos = "    |";
  for (std::size_t i = 0; i < tavut.size(); ++i) {
    const char merkki = tavut[i];
    const auto tavu = static_cast<unsigned char>(merkki);
    switch (tavu) {
      case '\n':
        tulos += "\\n";
        if (i + 1 < tavut.size()) {
          tulos += "\n    |";
        }
        break;
      case '\r':
        tulos += "\\r";
        break;
      case '\t':
        tulos += "\\t";
        break;
      case '\v':
        tulos += "\\v";
        break;
      case '\f':
        tulos += "\\f";
        break;
      case '\\':
        tulos += "\\\\";
        break;
      default:
        if (tavu < 0x20 || tavu == 0x7f) {
          tulos += "\\x";
          tulos += heksa[tavu >> 4];
          tulos += heksa[tavu & 0xf];
        } else {
          tulos += merkki;
        }
    }
  }
  if (tavut.empty()) {
    tulos += "(empty)";
  }
  return tulos;
}

::testing::AssertionResult samat_tavut(const std::string& virta, const std::string& odotettu,
                                       const std::string& saatu) {
  if (odotettu == saatu) {
    return ::testing::AssertionSuccess();
  }
  const auto ero = std::mismatch(odotettu.begin(), odotettu.end(), saatu.begin(), saatu.end());
  return ::testing::AssertionFailure()
         << virta << " differs at byte " << (ero.first - odotettu.begin()) << " ("
         << odotettu.size() << " bytes expected, " << saatu.size() << " received)\n"
         << "  expected:\n"
         << nakyvaksi(odotettu) << "\n"
         << "  received:\n"
         << nakyvaksi(saatu);
}

std::string kuvaa_paattyminen(const Ajo& ajo) {
  std::ostringstream kuvaus;
  if (ajo.signaali != 0) {
    kuvaus << "ended by signal " << ajo.signaali << " (" << strsignal(ajo.signaali) << ")";
  } else {
    kuvaus << "exit status " << ajo.tila;
  }
  kuvaus << "; standard error:\n" << nakyvaksi(ajo.virheet);
  return kuvaus.str();
}

// Checks one finished run against the expected streams and status.
void tarkista_ajo(const Ajo& ajo, const std::string& odotettu_ulos,
                  const std::string& odotettu_virhe, int odotettu_tila) {
  ASSERT_TRUE(ajo.kaynnistyi) << "could not run " << MUUNNOS_OHJELMA;
  EXPECT_EQ(ajo.signaali, 0) << kuvaa_paattyminen(ajo);
  EXPECT_TRUE(samat_tavut("standard output", odotettu_ulos, ajo.tuloste));
  EXPECT_TRUE(samat_tavut("standard error", odotettu_virhe, ajo.virheet));
  EXPECT_EQ(ajo.tila, odotettu_tila) << kuvaa_paattyminen(ajo);
}

// ---------------------------------------------------------------------------
// Case files

struct Tapaus {
  std::string kuvaus;
  std::map<std::string, std::string> osiot;  // section name -> decoded bytes
};

int heksanumero(char merkki) {
  if (merkki >= '0' && merkki <= '9') return merkki - '0';
  if (merkki >= 'a' && merkki <= 'f') return merkki - 'a' + 10;
  if (merkki >= 'A' && merkki <= 'F') return merkki - 'A' + 10;
  return -1;
}

// Decodes the escapes of one content line (without its line feed) and
// appends the bytes to `kohde`, then the line feed unless the line ends in a
// lone backslash.
bool pura_rivi(const std::string& rivi, std::string& kohde, std::string& virhe) {
  for (std::size_t i = 0; i < rivi.size(); ++i) {
    if (rivi[i] != '\\') {
      kohde += rivi[i];
      continue;
    }
    if (i + 1 == rivi.size()) {
      return true;  // joined with the next line: no line feed
    }
    const char seuraava = rivi[++i];
    switch (seuraava) {
      case 'r':
        kohde += '\r';
        break;
      case 't':
        kohde += '\t';
        break;
      case 'v':
        kohde += '\v';
        break;
      case 'f':
        kohde += '\f';
        break;
      case '\\':
        kohde += '\\';
        break;
      case 'x': {
        const int ylempi = i + 1 < rivi.size() ? heksanumero(rivi[i + 1]) : -1;
        const int alempi = i + 2 < rivi.size() ? heksanumero(rivi[i + 2]) : -1;
        if (ylempi < 0 || alempi < 0) {
          virhe = "\\x needs two hex digits in: " + rivi;
          return false;
        }
        kohde += static_cast<char>(ylempi * 16 + alempi);
        i += 2;
        break;
      }
      default:
        virhe = std::string("unknown escape \\") + seuraava + " in: " + rivi;
        return false;
    }
  }
  kohde += '\n';
  return true;
}

bool lue_tapaus(const fs::path& polku, Tapaus& tapaus, std::string& virhe) {
  static const char* const nimet[] = {"args", "kanta", "syote", "stdout", "stderr", "status"};
  std::ifstream virta(polku, std::ios::binary);
  if (!virta) {
    virhe = "cannot open the case file";
    return false;
  }
  std::string rivi;
  std::string* osio = nullptr;
  while (std::getline(virta, rivi)) {
    if (rivi.rfind("--- ", 0) == 0) {
      const std::string nimi = rivi.substr(4);
      if (std::find(std::begin(nimet), std::end(nimet), nimi) == std::end(nimet)) {
        virhe = "unknown section: " + rivi;
        return false;
      }
      if (tapaus.osiot.count(nimi) != 0) {
        virhe = "section given twice: " + rivi;
        return false;
      }
      osio = &tapaus.osiot[nimi];
    } else if (osio == nullptr) {
      tapaus.kuvaus += rivi + "\n";
    } else if (!pura_rivi(rivi, *osio, virhe)) {
      return false;
    }
  }
  if (tapaus.osiot.count("status") == 0) {
    virhe = "the case has no status section";
    return false;
  }
  return true;
}

std::vector<std::string> tapaustiedostot() {
  std::vector<std::string> polut;
  std::error_code ohita;
  for (fs::directory_iterator it(MUUNNOS_TAPAUKSET, ohita), loppu; !ohita && it != loppu;
       it.increment(ohita)) {
    if (it->path().extension() == ".tapaus") {
      polut.push_back(it->path().string());
    }
  }
  std::sort(polut.begin(), polut.end());
  return polut;
}

std::string korvaa_kaikki(std::string teksti, const std::string& mika, const std::string& milla) {
  for (std::size_t kohta = teksti.find(mika); kohta != std::string::npos;
       kohta = teksti.find(mika, kohta + milla.size())) {
    teksti.replace(kohta, mika.size(), milla);
  }
  return teksti;
}

class Tapaukset : public ::testing::TestWithParam<std::string> {};

TEST_P(Tapaukset, tuottaa_odotetut_tulosteet) {
  Tapaus tapaus;
  std::string virhe;
  ASSERT_TRUE(lue_tapaus(GetParam(), tapaus, virhe)) << GetParam() << ": " << virhe;
  SCOPED_TRACE(GetParam() + "\n" + tapaus.kuvaus);

  int odotettu_tila = -1;
  {
    std::istringstream tila(tapaus.osiot["status"]);
    std::string loput;
    ASSERT_TRUE(tila >> odotettu_tila && !(tila >> loput)) << "bad status section";
  }

  TilapainenKansio hak("muunnos-kokonaistesti");
  ASSERT_TRUE(hak.kunnossa()) << "cannot create a temporary folder";
  const fs::path kanta = hak.tiedosto("kanta.txt");
  ASSERT_TRUE(kirjoita_tiedosto(kanta, tapaus.osiot["kanta"]));
  const fs::path hakemisto = hak.tiedosto("hakemisto");
  ASSERT_TRUE(fs::create_directory(hakemisto));

  std::vector<std::string> argumentit;
  if (tapaus.osiot.count("args") == 0) {
    argumentit.push_back(kanta.string());
  } else {
    std::istringstream rivit(tapaus.osiot["args"]);
    std::string argumentti;
    while (std::getline(rivit, argumentti)) {
      argumentti = korvaa_kaikki(argumentti, "{kanta}", kanta.string());
      argumentti = korvaa_kaikki(argumentti, "{hakemisto}", hakemisto.string());
      argumentti = korvaa_kaikki(argumentti, "{puuttuu}", hak.tiedosto("puuttuu.txt").string());
      argumentit.push_back(argumentti);
    }
  }

  const Ajo ajo = aja_muunnos(argumentit, tapaus.osiot["syote"], hak);
  tarkista_ajo(ajo, tapaus.osiot["stdout"], tapaus.osiot["stderr"], odotettu_tila);
}

std::string tapauksen_nimi(const ::testing::TestParamInfo<std::string>& tieto) {
  std::string nimi = fs::path(tieto.param).stem().string();
  for (char& merkki : nimi) {
    if (!std::isalnum(static_cast<unsigned char>(merkki))) {
      merkki = '_';
    }
  }
  return nimi;
}

INSTANTIATE_TEST_SUITE_P(tapaukset, Tapaukset, ::testing::ValuesIn(tapaustiedostot()),
                         tapauksen_nimi);

// Without this a wrong case folder would just yield no cases.
TEST(Tapauskansio, sisaltaa_tapauksia) {
  EXPECT_FALSE(tapaustiedostot().empty()) << "no *.tapaus files in " << MUUNNOS_TAPAUKSET;
}

// ---------------------------------------------------------------------------
// A chain of 200 000 units, each one more than the one before:
// next = 1 * previous + 1. From the first unit to the last the value grows
// by exactly 199 999, and on the way back the stored inverses take it off.

constexpr int KETJUN_PITUUS = 200000;

// Unit names hold letters only: "u" and four base-26 letters.
std::string ketjun_yksikko(int indeksi) {
  std::string nimi = "uaaaa";
  for (int kohta = 4; kohta >= 1; --kohta) {
    nimi[kohta] = static_cast<char>('a' + indeksi % 26);
    indeksi /= 26;
  }
  return nimi;
}

class Ketju : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    hak_ = std::make_unique<TilapainenKansio>("muunnos-kokonaistesti");
    if (!hak_->kunnossa()) {
      return;
    }
    std::string kanta;
    kanta.reserve(static_cast<std::size_t>(KETJUN_PITUUS) * 24);
    for (int i = 0; i + 1 < KETJUN_PITUUS; ++i) {
      kanta += ketjun_yksikko(i + 1) + " = 1 * " + ketjun_yksikko(i) + " + 1\n";
    }
    kirjoitettu_ = kirjoita_tiedosto(hak_->tiedosto("ketju.txt"), kanta);
  }
  static void TearDownTestSuite() { hak_.reset(); }

  void SetUp() override { ASSERT_TRUE(kirjoitettu_) << "cannot write the chain database"; }

  static Ajo muunna(const std::string& pyynto) {
    return aja_muunnos({hak_->tiedosto("ketju.txt").string()}, pyynto + "\n", *hak_);
  }

  static std::unique_ptr<TilapainenKansio> hak_;
  static bool kirjoitettu_;
};

std::unique_ptr<TilapainenKansio> Ketju::hak_;
bool Ketju::kirjoitettu_ = false;

TEST_F(Ketju, alusta_loppuun) {
  const std::string ensimmainen = ketjun_yksikko(0);
  const std::string viimeinen = ketjun_yksikko(KETJUN_PITUUS - 1);
  tarkista_ajo(muunna("0 " + ensimmainen + " " + viimeinen), KEHOTE + "199999\n" + KEHOTE + "\n",
               "", 0);
}

TEST_F(Ketju, lopusta_alkuun) {
  const std::string ensimmainen = ketjun_yksikko(0);
  const std::string viimeinen = ketjun_yksikko(KETJUN_PITUUS - 1);
  tarkista_ajo(muunna("199999 " + viimeinen + " " + ensimmainen), KEHOTE + "0\n" + KEHOTE + "\n",
               "", 0);
}

// ---------------------------------------------------------------------------
// The bundled database: it loads without a single report, and converts
// between units by the values that define them.

TEST(Tietokanta, antaa_tunnetut_arvot) {
  const std::vector<std::pair<std::string, std::string>> pyynnot = {
      {"1 mi m", "1609.34"}, {"1 ft inch", "12"},   {"1 nmi km", "1.852"}, {"1 ha m2", "10000"},
      {"1 km2 ha", "100"},   {"1 a m2", "100"},     {"1 m3 dm3", "1000"},  {"1 l cm3", "1000"},
      {"5 dl cl", "50"},     {"1 lb g", "453.592"}, {"1 oz g", "28.3495"}, {"1 t lb", "2204.62"},
      {"1 h s", "3600"},     {"1 d min", "1440"},   {"100 C F", "212"},    {"-40 F C", "-40"},
      {"0 C K", "273.15"},   {"0 K C", "-273.15"},  {"1 kg oz", "35.274"},
  };
  std::string syote;
  std::string odotettu;
  for (const auto& [pyynto, arvo] : pyynnot) {
    syote += pyynto + "\n";
    odotettu += KEHOTE + arvo + "\n";
  }
  odotettu += KEHOTE + "\n";

  TilapainenKansio hak("muunnos-kokonaistesti");
  ASSERT_TRUE(hak.kunnossa());
  const Ajo ajo = aja_muunnos({std::string(MUUNNOS_DATA) + "/yksikot.txt"}, syote, hak);
  tarkista_ajo(ajo, odotettu, "", 0);
}

}  // namespace
