// The number conversions against the stream's reading of a double, which is
// the reference: on a table of hard cases and on random numbers, both paths
// (from_chars where the library has it, strtod) must give the stream's bits
// wherever they accept, and accept exactly the same numbers.

#include "util/desimaali.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

std::uint64_t bitit(double arvo) {
  std::uint64_t tulos = 0;
  std::memcpy(&tulos, &arvo, sizeof tulos);
  return tulos;
}

bool virrasta(const std::string& teksti, double& arvo) {
  std::istringstream virta(teksti);
  return static_cast<bool>(virta >> arvo) && virta.peek() == std::char_traits<char>::eof();
}

// Both paths and the program's choice agree with each other and, where they
// accept, with the stream.
void vertaa(const std::string& luku, bool odotettu_hyvaksynta) {
  SCOPED_TRACE(luku);
  ASSERT_EQ(desimaalin_pituus(luku), luku.size());
  double strtod_arvo = 0;
  double from_chars_arvo = 0;
  double ohjelman = 0;
  const bool strtod_ok = desimaali::strtodilla(luku, strtod_arvo);
  const bool from_chars_ok = desimaali::from_charsilla(luku, from_chars_arvo);
  ASSERT_EQ(strtod_ok, odotettu_hyvaksynta);
  ASSERT_EQ(from_chars_ok, strtod_ok);
  ASSERT_EQ(muunna_desimaali(luku, ohjelman), strtod_ok);
  if (!strtod_ok) return;
  double viite = 0;
  ASSERT_TRUE(virrasta(luku, viite));
  EXPECT_EQ(bitit(strtod_arvo), bitit(viite));
  EXPECT_EQ(bitit(from_chars_arvo), bitit(viite));
  EXPECT_EQ(bitit(ohjelman), bitit(viite));
}

TEST(Desimaali, VaikeatTapaukset) {
  const struct {
    const char* luku;
    bool hyvaksytaan;
  } tapaukset[] = {
      {"0", true},
      {"-0", true},
      {"0.0e-99999", true},
      {"1.8", true},
      {"0.1", true},
      {"-273.15", true},
      {".5", true},
      {"5.", true},
      {"1e3", true},
      {"1E+3", true},
      {"123456789012345678901234567890", true},
      // Halfway between two doubles, and just above: round to even, then up.
      {"9007199254740993", true},
      {"9007199254740993.0000000000000000001", true},
      {"2.2250738585072014e-308", true},  // the smallest normal double
      {"1.7976931348623157e308", true},   // the largest
      {"0.000000000000000000000000000000000000000000000000000000000000000001e-240", true},
      {"1.7976931348623159e308", false},  // rounds to infinity
      {"1e309", false},
      {"-1e99999", false},
      {"4.9e-324", false},  // subnormal
      {"2.2250738585072011e-308", false},
      {"1e-400", false},  // rounds to zero
  };
  for (const auto& tapaus : tapaukset) vertaa(tapaus.luku, tapaus.hyvaksytaan);
}

std::string arvo_luku(std::mt19937_64& arpa) {
  std::string luku = arpa() % 4 == 0 ? "-" : "";
  const int kokonaiset = static_cast<int>(arpa() % 25);
  const int desimaalit = static_cast<int>(arpa() % 25);
  for (int i = 0; i < kokonaiset; ++i) luku += static_cast<char>('0' + arpa() % 10);
  if (desimaalit > 0 || kokonaiset == 0) {
    luku += '.';
    for (int i = 0; i < std::max(desimaalit, kokonaiset == 0 ? 1 : 0); ++i) {
      luku += static_cast<char>('0' + arpa() % 10);
    }
  }
  if (arpa() % 2 == 0) {
    luku += "e" + std::to_string(static_cast<int>(arpa() % 700) - 350);
  }
  return luku;
}

TEST(Desimaali, SatunnaisetLuvutKuinVirrasta) {
  std::mt19937_64 arpa(19);
  for (int kierros = 0; kierros < 100000; ++kierros) {
    const std::string luku = arvo_luku(arpa);
    double arvo = 0;
    const bool hyvaksytty = desimaali::strtodilla(luku, arvo);
    vertaa(luku, hyvaksytty);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

TEST(Desimaali, LuvunPituus) {
  const struct {
    const char* teksti;
    std::size_t pituus;
  } tapaukset[] = {
      {"1.8 * C", 3}, {"-2*b", 2}, {"1e3km", 3}, {"1e+", 1},  {"1ex", 1},   {"2.5E-3+", 6},
      {"+1", 0},      {"-", 0},    {".", 0},     {"-.e1", 0}, {"km", 0},    {"", 0},
      {"0x10", 1},    {"inf", 0},  {"1..2", 2},  {"-.5", 3},  {"7.e2x", 4},
  };
  for (const auto& tapaus : tapaukset) {
    EXPECT_EQ(desimaalin_pituus(tapaus.teksti), tapaus.pituus) << tapaus.teksti;
  }
}

// lue_desimaali() against what it replaces, desimaalin_pituus() and then
// muunna_desimaali() of that prefix: the same length, verdict and bits.
void vertaa_yhdella_kierroksella(const std::string& teksti) {
  SCOPED_TRACE(teksti);
  double kahdella = 0;
  const std::size_t pituus = desimaalin_pituus(teksti);
  const bool hyvaksytty = pituus > 0 && muunna_desimaali(teksti.substr(0, pituus), kahdella);
  double yhdella = 12345;
  const std::size_t luettu = lue_desimaali(teksti, yhdella);
  ASSERT_EQ(luettu, hyvaksytty ? pituus : 0);
  if (hyvaksytty) {
    EXPECT_EQ(bitit(yhdella), bitit(kahdella));
  }
}

// Every prefix of texts where a number ends early or what follows could
// continue one in another grammar (inf, nan, a plus, hexadecimal, an "e"
// without digits, a second point), then random numbers with random bytes
// after them.
TEST(Desimaali, YhdellaKierroksellaKuinKahdella) {
  const char* lyhyet[] = {
      "1.8 * C", "-2*b", "1e3km",    "1e+",    "1ex",   "2.5E-3+", "+1",         "-",
      ".",       "-.e1", "km",       "",       "0x10",  "inf",     "-inf",       "infinity",
      "nan",     "NaN",  "-nan(1)",  "1..2",   "-.5",   "7.e2x",   "1e309",      "-1e99999",
      "1e-",     "-0",   "4.9e-324", "1e-400", "1E+3 ", "5.e2e3",  "0.0e-99999", "00012.500",
  };
  const char* pitkat[] = {"2.2250738585072011e-308", "1.7976931348623159e308",
                          "9007199254740993.0000000000000000001"};
  auto etuliitteet = [](const std::string& teksti) {
    for (std::size_t n = 0; n <= teksti.size(); ++n) {
      vertaa_yhdella_kierroksella(teksti.substr(0, n));
    }
  };
  for (const char* teksti : lyhyet) etuliitteet(teksti);
  for (const char* teksti : pitkat) etuliitteet(teksti);
  const char jatkot[] = " *+-.eE0xi";
  std::mt19937_64 arpa(31);
  for (int kierros = 0; kierros < 20000; ++kierros) {
    std::string teksti = arvo_luku(arpa);
    const int jatkoa = static_cast<int>(arpa() % 4);
    for (int i = 0; i < jatkoa; ++i) teksti += jatkot[arpa() % (sizeof jatkot - 1)];
    vertaa_yhdella_kierroksella(teksti);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

// The short form that lue_desimaali() reads without a conversion, at the
// edges of where it is exact: 2^53 and one more as digits, with a point
// inside them or trailing zeros after it, 19 and 20 digits, 22 and 23
// digits after the point, a minus zero, a point that ends the number, and
// the bytes after a number that it must leave, or that make it the long
// way's (a third point, an exponent).
TEST(Desimaali, LyhytMuotoKuinKahdella) {
  const char* tapaukset[] = {
      "9007199254740992",      "9007199254740993",      "-9007199254740993 ",
      "900719925474099.3",     "9007199254740992.0",    "9007199254740992.5",
      "1234567890123456789",   "12345678901234567890",  "0.0000000000000000000001",
      "0.00000000000000000000001", "1.0000000000000000001", "0.3048*ft",
      "-0",                    "-0.0",                  "5.",
      "5.*x",                  "0.1 * m",               "3600*s",
      "1.2.3",                 "7e2",                   "00012.500",
      "0.1-",                  "2+",                    "1\t*",
  };
  for (const char* teksti : tapaukset) {
    vertaa_yhdella_kierroksella(teksti);
    if (HasFatalFailure()) return;
  }
  double arvo = 0;
  EXPECT_EQ(lue_desimaali("0.1 * m", arvo), 3u);
  EXPECT_EQ(bitit(arvo), bitit(0.1));
  EXPECT_EQ(lue_desimaali("-0.0*x", arvo), 4u);
  EXPECT_EQ(bitit(arvo), bitit(-0.0));
  EXPECT_EQ(lue_desimaali("9007199254740993", arvo), 16u);
  EXPECT_EQ(bitit(arvo), bitit(9007199254740992.0));
}

// The standard's grammar of a stream's double, as libstdc++ reads it, on
// every library: what is used up, the verdict and the value left.
TEST(Desimaali, LueKuinVirta) {
  const double suurin = std::numeric_limits<double>::max();
  const struct {
    const char* teksti;
    std::size_t kaytetty;
    bool onnistui;
    double arvo;
  } tapaukset[] = {
      {"1.8 * C", 3, true, 1.8},   {"+.5x", 3, true, 0.5},        {"-0", 2, true, -0.0},
      {"5.e2e3", 4, true, 500},    {"1.2.3", 3, true, 1.2},       {"0x10", 1, true, 0},
      {"1e", 2, false, 0},         {"1e+", 3, false, 0},          {"-", 1, false, 0},
      {".e5", 1, false, 0},        {"-inf", 1, false, 0},         {"inf", 0, false, 0},
      {"nan", 0, false, 0},        {"km", 0, false, 0},           {"", 0, false, 0},
      {"1e309", 5, false, suurin}, {"-1e309", 6, false, -suurin}, {"4e-324", 6, true, 4e-324},
      {"1e-400", 6, true, 0},
  };
  for (const auto& t : tapaukset) {
    double arvo = 12345;
    bool onnistui = !t.onnistui;
    EXPECT_EQ(lue_kuin_virta(t.teksti, arvo, onnistui), t.kaytetty) << t.teksti;
    EXPECT_EQ(onnistui, t.onnistui) << t.teksti;
    EXPECT_EQ(bitit(arvo), bitit(t.arvo)) << t.teksti;
  }
}

}  // namespace
