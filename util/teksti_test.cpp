/*
 * Checks the text helpers with tables of cases and with exhaustive or random comparisons. The
 * white space test of the header is held against isspace(), and kaksi_sanaa() against
 * paloittele_valeista(), so a change to one side of either pair shows up here. Several cases start
 * from filled outputs, to show what a call replaces and what it leaves alone.
 */
#include "util/teksti.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The compare that stands for isspace() accepts exactly its bytes, and
// ohita() stops where a walk with isspace() stops.
TEST(OnkoVali, SamatTavutKuinIsspace) {
  // Holds each byte value at the index equal to it, so a start position below is also the value of
  // the first byte examined.
  std::string kaikki;
  for (int i = 0; i < 256; ++i) {
    // Where char is signed, values from 128 up reach onko_vali() as negative, while isspace() gets
    // the plain 0 to 255 it requires.
    EXPECT_EQ(onko_vali(static_cast<char>(i)), std::isspace(i) != 0) << i;
    kaikki += static_cast<char>(i);
  }
  // The end itself is a start too: ohita() must then return the size without reading a byte.
  for (std::size_t alku = 0; alku <= kaikki.size(); ++alku) {
    for (const bool valit : {true, false}) {
      std::size_t odotettu = alku;
      while (odotettu < kaikki.size() &&
             (std::isspace(static_cast<unsigned char>(kaikki[odotettu])) != 0) == valit) {
        ++odotettu;
      }
      ASSERT_EQ(ohita(kaikki, alku, valit), odotettu) << alku << " " << valit;
    }
  }
}

// The part must stand whole within the text: a part running past its end
// does not begin it, an empty part begins anything, the end included.
TEST(Alkaa, OsaKohdastaAlkaen) {
  struct Tapaus {
    std::string_view teksti;
    std::size_t kohta;
    std::string_view alku;
    bool odotettu;
  };
  // With kohta at the size, as in "km" from 2, substr() gives an empty view and does not throw.
  // The last case matches half of a two-byte letter, since the comparison is by bytes.
  const std::vector<Tapaus> tapaukset = {
      {"km2", 0, "km", true}, {"km2", 0, "km2", true}, {"km", 0, "km2", false},
      {"km2", 1, "m2", true}, {"km2", 1, "km", false}, {"km", 2, "", true},
      {"", 0, "", true},      {"", 0, "k", false},     {"m\xc3\xa4", 1, "\xc3", true},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(alkaa(t.teksti, t.kohta, t.alku), t.odotettu)
        << "'" << t.teksti << "' " << t.kohta << " '" << t.alku << "'";
  }
}

struct TrimTapaus {
  std::string syote;
  std::string odotettu;
};

TEST(Trim, PoistaaValitVainPaista) {
  const std::vector<TrimTapaus> tapaukset = {
      {"", ""},
      {" \t\r ", ""},
      {"\v\f\n", ""},
      {"km m\r", "km m"},
      {"  5 \t km  m \n", "5 \t km  m"},
      {"x", "x"},
      // A UTF-8 no-break space is not white space.
      {"m\xc2\xa0", "m\xc2\xa0"},
      {"\xc3\xa4 ", "\xc3\xa4"},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(trim(t.syote), t.odotettu) << "syote: '" << t.syote << "'";
  }
}

int onko_pilkku(int merkki) { return merkki == ','; }

// Were a signed char passed on without the cast, this byte would arrive as -1 and never match.
int valitse_tavu_ff(int merkki) { return merkki == 0xff; }

TEST(PaloitteleFunktiolla, PalatJarjestyksessaIlmanTyhjia) {
  struct Tapaus {
    std::string teksti;
    int (*erotin)(int);
    std::vector<std::string> palat;
  };
  // Having no captures, the lambda converts to the plain function pointer that erotin needs.
  auto vali = [](int c) { return std::isspace(c); };
  const std::vector<Tapaus> tapaukset = {
      {"", vali, {}},
      {" \t \r\n", vali, {}},
      {"  \tkm \t  m\t ", vali, {"km", "m"}},
      {"a,b,,c", onko_pilkku, {"a", "b", "c"}},
      {",a,", onko_pilkku, {"a"}},
      {"a b", onko_pilkku, {"a b"}},
      // Bytes reach the predicate as unsigned values.
      {"a\xff"
       "b",
       valitse_tavu_ff,
       {"a", "b"}},
  };
  for (const auto& t : tapaukset) {
    // Old contents prove the replacement: without the clearing, the empty text would return 2
    // instead of 0.
    std::vector<std::string> palat = {"vanha", "sisalto"};
    EXPECT_EQ(paloittele_funktiolla(t.teksti, t.erotin, palat), static_cast<int>(t.palat.size()))
        << t.teksti;
    EXPECT_EQ(palat, t.palat) << t.teksti;
  }
}

TEST(PaloitteleValeista, TasanKaksiSanaa) {
  struct Tapaus {
    std::string teksti;
    bool onnistuu;
    std::string eka;
    std::string toka;
  };
  const std::vector<Tapaus> tapaukset = {
      {"km\tm", true, "km", "m"},
      {"  km   m  ", true, "km", "m"},
      {"\xc3\xa4 \xc3\xb6", true, "\xc3\xa4", "\xc3\xb6"},
      {"", false, "E", "T"},
      {"km", false, "E", "T"},
      {"km m s", false, "E", "T"},
  };
  for (const auto& t : tapaukset) {
    // The failing rows expect these marks back, so storing "km" before finding that no second word
    // follows would be caught.
    std::string eka = "E";
    std::string toka = "T";
    EXPECT_EQ(paloittele_valeista(t.teksti, eka, toka), t.onnistuu) << t.teksti;
    EXPECT_EQ(eka, t.eka) << t.teksti;
    EXPECT_EQ(toka, t.toka) << t.teksti;
  }
}

// The view-based split against paloittele_valeista() on random texts of
// words, white space and bytes from 0x80 up.
TEST(KaksiSanaa, SamaKuinPaloitteleValeista) {
  // Words drawn next to each other join, "km" and "m" into "kmm", so the number of words varies
  // apart from the number of pieces.
  const std::vector<std::string> palat = {" ", "\t", "\r", "\n", "\v", "km", "m", "\xc3\xa4", "x"};
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 arpa(5);
  int kahden = 0;
  for (int i = 0; i < 50000; ++i) {
    std::string teksti;
    const int paloja = static_cast<int>(arpa() % 7);
    for (int j = 0; j < paloja; ++j) teksti += palat[arpa() % palat.size()];
    std::string eka = "E";
    std::string toka = "T";
    // On success the views point into teksti, so they may be compared only within this round of
    // the loop.
    std::string_view eka_nakyma = "E";
    std::string_view toka_nakyma = "T";
    const bool odotettu = paloittele_valeista(teksti, eka, toka);
    ASSERT_EQ(kaksi_sanaa(teksti, eka_nakyma, toka_nakyma), odotettu) << teksti;
    ASSERT_EQ(eka_nakyma, eka) << teksti;
    ASSERT_EQ(toka_nakyma, toka) << teksti;
    if (odotettu) ++kahden;
  }
  // Guards the test itself: if few texts held exactly two words, the comparison would hardly
  // exercise the successful split. More than a tenth of the 50000 must.
  EXPECT_GT(kahden, 5000);
}

}  // namespace
