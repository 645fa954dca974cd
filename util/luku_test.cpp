// lue_luku(), its fast path and kirjoita_luku() against the stream
// operations they stand for, on random input, bit for bit.

#include "util/luku.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint64_t bitit(double arvo) {
  std::uint64_t tulos;
  std::memcpy(&tulos, &arvo, sizeof tulos);
  return tulos;
}

double arvosta(std::uint64_t bitit) {
  double tulos;
  std::memcpy(&tulos, &bitit, sizeof tulos);
  return tulos;
}

// Pieces of numbers and of what may follow them, so that random texts hit
// signs, points, exponents without digits, overflow, underflow, hexadecimal
// and words that begin with e.
const std::vector<std::string> kPalat = {"",
                                         " ",
                                         "\t",
                                         "\n",
                                         "\v",
                                         "+",
                                         "-",
                                         "0",
                                         "1",
                                         "7",
                                         "42",
                                         "00",
                                         ".",
                                         "e",
                                         "E",
                                         "e+",
                                         "e-",
                                         "x",
                                         "0x1p3",
                                         "inf",
                                         "nan",
                                         "1e308",
                                         "1e309",
                                         "2e-308",
                                         "4e-324",
                                         "1e-400",
                                         "km",
                                         "m",
                                         ",",
                                         "5",
                                         "123456789012345678901234567890",
                                         "\xc3\xa4",
                                         "*"};

std::string arvo_teksti(std::mt19937& arpa, const std::vector<std::string>& palat) {
  std::string teksti;
  const int paloja = 1 + static_cast<int>(arpa() % 6);
  for (int i = 0; i < paloja; ++i) teksti += palat[arpa() % palat.size()];
  return teksti;
}

// Whether this library's stream reads a double by the standard's grammar,
// as libstdc++'s does. libc++'s also takes hexadecimal, "inf" and "nan",
// and treats values out of the normal range in its own way; with it only
// the texts that it reads alike are compared (lue_kuin_virta() has its own
// table of the rest in util/desimaali_test.cpp).
bool virta_lukee_kieliopin() {
  std::istringstream virta("0x1");
  double arvo = 0;
  virta >> arvo;
  return virta.peek() == 'x';
}

// The pieces without the letters that libc++'s stream gathers into a number
// (hexadecimal digits and x, p, i, n), exponents among them.
std::vector<std::string> yhteiset_palat() {
  std::vector<std::string> palat;
  for (const std::string& pala : kPalat) {
    if (pala.find_first_of("abcdefABCDEFxXpPiInN") == std::string::npos) palat.push_back(pala);
  }
  return palat;
}

// The program's reading, its fast path where that accepts, and the reading
// by the stream's grammar that it falls back to, all against
// "istream >> double".
TEST(LueLuku, SamaKuinVirrastaLuku) {
  std::mt19937 arpa(99);
  const bool kielioppi = virta_lukee_kieliopin();
  const std::vector<std::string> palat = kielioppi ? kPalat : yhteiset_palat();
  int onnistui = 0;
  int suoraan = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::string teksti = arvo_teksti(arpa, palat);
    std::istringstream virta(teksti);
    double odotettu = 12345;
    virta >> odotettu;
    const bool virran_tulos = !virta.fail();
    const auto virran_kohta = virta.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);

    for (auto lue : {lue_luku, lue_luku_virrasta}) {
      double saatu = 12345;
      std::size_t kaytetty = 99;
      ASSERT_EQ(lue(teksti, saatu, kaytetty), virran_tulos) << "'" << teksti << "'";
      // libc++ leaves an infinity, not the largest double, after an overflow.
      if (kielioppi || virran_tulos) {
        ASSERT_EQ(bitit(saatu), bitit(odotettu)) << "'" << teksti << "'";
      }
      ASSERT_EQ(static_cast<std::streamoff>(kaytetty), static_cast<std::streamoff>(virran_kohta))
          << "'" << teksti << "'";
    }
    double saatu = 12345;
    std::size_t pituus = 99;
    if (lue_tavallinen_luku(teksti, saatu, pituus)) {
      ASSERT_TRUE(virran_tulos) << "'" << teksti << "'";
      ASSERT_EQ(bitit(saatu), bitit(odotettu)) << "'" << teksti << "'";
      ASSERT_EQ(static_cast<std::streamoff>(pituus), static_cast<std::streamoff>(virran_kohta))
          << "'" << teksti << "'";
      ++suoraan;
    }
    if (virran_tulos) ++onnistui;
  }
  EXPECT_GT(onnistui, 20000);
  EXPECT_LT(onnistui, 80000);
#if defined(__cpp_lib_to_chars)
  // Most numbers that the stream reads are of the plain form.
  EXPECT_GT(suoraan, onnistui / 2);
#endif
}

TEST(KirjoitaLuku, SamaKuinVirtaanLuku) {
  std::mt19937_64 arpa(2024);
  std::vector<double> arvot = {0.0,
                               -0.0,
                               1,
                               -40,
                               1609.344,
                               1.0 / 3,
                               100000,
                               999999.4,
                               999999.5,
                               1e6,
                               1e-5,
                               0.0001,
                               9.999995e-5,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i < 200000; ++i) {
    // Random bit patterns cover every exponent, NaN payloads and both signs;
    // short decimals cover the rounding of six digits.
    if (i % 2 == 0) {
      arvot.push_back(arvosta(arpa()));
    } else {
      arvot.push_back(static_cast<double>(arpa() % 20000000) / 1000 * (arpa() % 2 ? 1 : -1));
    }
  }
  for (const double arvo : arvot) {
    std::ostringstream virta;
    virta << arvo;
    char puskuri[kLuvunPituus];
    const std::size_t pituus = kirjoita_luku(puskuri, arvo);
    ASSERT_EQ(std::string(puskuri, pituus), virta.str()) << bitit(arvo);
  }
}

// The number a message shows for one written with a decimal comma: from
// where the caller says it begins to where the reading of a double stops,
// never past white space.
TEST(PilkkuPisteeksi, LukuJotaLukeminenKayttaa) {
  struct Tapaus {
    std::string teksti;
    std::size_t alku;
    std::size_t pilkku;
    std::string luku;
  };
  const std::vector<Tapaus> tapaukset = {
      {"1,5 km m", 0, 1, "1.5"}, {"-1,5e3 km m", 0, 2, "-1.5e3"}, {"m = +2,5 * km", 4, 6, "+2.5"},
      {"1,5,7", 0, 1, "1.5"},    {"12,5\tkm", 1, 2, "2.5"},       {"1e3,5", 0, 3, "1e3"},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(pilkku_pisteeksi(t.teksti, t.alku, t.pilkku), t.luku) << t.teksti;
  }
}

}  // namespace
