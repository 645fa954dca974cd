#include "util/riviedi.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(Sarakkeina, RiveittainNayttoonMahtuen) {
  const std::vector<std::string> nimet = {"m", "mil", "mile", "mm", "mph"};
  // Columns five wide (the longest name and two blanks), across each line.
  EXPECT_EQ(sarakkeina(nimet, 80), "m     mil   mile  mm    mph\n");
  EXPECT_EQ(sarakkeina(nimet, 16), "m     mil   mile\nmm    mph\n");
  EXPECT_EQ(sarakkeina(nimet, 3), "m\nmil\nmile\nmm\nmph\n");
}

std::wstring pura(const std::string& tavut) {
  std::wstring merkit;
  std::size_t kohta = 0;
  while (kohta < tavut.size()) {
    wchar_t merkki = 0;
    const std::size_t pituus = pura_merkki(std::string_view(tavut).substr(kohta), true, merkki);
    EXPECT_GT(pituus, 0u);
    if (pituus == 0) break;
    merkit += merkki;
    kohta += pituus;
  }
  return merkit;
}

TEST(PuraMerkki, Utf8JaMuutTavutSellaisinaan) {
  EXPECT_EQ(pura("5 k\xc3\xa4 \xe2\x82\xac\xf0\x9f\x98\x80"), L"5 k\u00e4 \u20ac\U0001F600");
  // Bytes outside valid UTF-8 stand for themselves: a lone continuation
  // byte, a cut-short character, an overlong form, a surrogate, Latin-1.
  EXPECT_EQ(pura("\x80"), std::wstring(1, 0xDC80));
  EXPECT_EQ(pura("\xe2\x82m"), (std::wstring{0xDCE2, 0xDC82, L'm'}));
  EXPECT_EQ(pura("\xc0\xaf"), (std::wstring{0xDCC0, 0xDCAF}));
  EXPECT_EQ(pura("\xed\xa0\x80"), (std::wstring{0xDCED, 0xDCA0, 0xDC80}));
  EXPECT_EQ(pura("5 \xe4m m"), (std::wstring{L'5', L' ', 0xDCE4, L'm', L' ', L'm'}));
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
    ASSERT_EQ(tavuiksi(pura(tavut)), tavut);
  }
}

}  // namespace
