#include "util/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A vector rather than a std::wstring: glibc's vectorised wmemcmp reads past
// the end of a short string in a way valgrind reports.
using Merkit = std::vector<wchar_t>;

Merkit pura(const std::string& tavut) {
  Merkit merkit;
  std::size_t kohta = 0;
  while (kohta < tavut.size()) {
    wchar_t merkki = 0;
    const std::size_t pituus = pura_merkki(std::string_view(tavut).substr(kohta), true, merkki);
    EXPECT_GT(pituus, 0u);
    if (pituus == 0) break;
    merkit.push_back(merkki);
    kohta += pituus;
  }
  return merkit;
}

TEST(PuraMerkki, Utf8JaMuutTavutSellaisinaan) {
  EXPECT_EQ(pura("5 k\xc3\xa4 \xe2\x82\xac\xf0\x9f\x98\x80"),
            (Merkit{L'5', L' ', L'k', 0xE4, L' ', 0x20AC, 0x1F600}));
  // Bytes outside valid UTF-8 stand for themselves: a lone continuation
  // byte, a cut-short character, an overlong form, a surrogate, Latin-1.
  EXPECT_EQ(pura("\x80"), Merkit{0xDC80});
  EXPECT_EQ(pura("\xe2\x82m"), (Merkit{0xDCE2, 0xDC82, L'm'}));
  EXPECT_EQ(pura("\xc0\xaf"), (Merkit{0xDCC0, 0xDCAF}));
  EXPECT_EQ(pura("\xed\xa0\x80"), (Merkit{0xDCED, 0xDCA0, 0xDC80}));
  EXPECT_EQ(pura("5 \xe4m m"), (Merkit{L'5', L' ', 0xDCE4, L'm', L' ', L'm'}));
  // A character still arriving waits for its other bytes.
  wchar_t merkki = 0;
  EXPECT_EQ(pura_merkki("\xe2\x82", false, merkki), 0u);
  EXPECT_EQ(pura_merkki("", false, merkki), 0u);
}

// Whatever the bytes typed, the line handed on is those bytes.
TEST(PuraMerkki, SatunnaisetTavutTakaisinSamoiksi) {
  std::mt19937 arpa(9);
  std::uniform_int_distribution<int> tavu(0, 255);
  std::uniform_int_distribution<int> pituus(0, 40);
  for (int kierros = 0; kierros < 20000; ++kierros) {
    std::string tavut;
    for (int i = pituus(arpa); i > 0; --i) {
      // Half of the bytes from the UTF-8 range, so that valid characters,
      // and nearly valid ones, are common.
      const int arvo = tavu(arpa);
      tavut += static_cast<char>(arvo % 2 == 0 ? 0x80 + arvo % 0x75 : arvo);
    }
    const Merkit merkit = pura(tavut);
    ASSERT_EQ(tavuiksi(std::wstring_view(merkit.data(), merkit.size())), tavut);
  }
}

}  // namespace
