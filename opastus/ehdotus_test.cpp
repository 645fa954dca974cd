/*
 * Checks the distance, the bound, the ranking and the transliteration through tables of inputs and
 * expected results. The name lists are written out in the tests, so no rule base is needed, and
 * the functions that take one are not exercised here. Names with ä, ö or å are given as UTF-8
 * bytes.
 */
#include "opastus/ehdotus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "ab" to "ba" is 2 because swapping neighbours is not an edit of its own. km and kmh stand in
// both orders, since the function exchanges its arguments when the first is shorter.
TEST(Muokkausetaisyys, Taulukko) {
  struct Tapaus {
    std::string a, b;
    std::size_t etaisyys;
  };
  const std::vector<Tapaus> tapaukset = {
      {"", "", 0},      {"km", "km", 0},  {"", "abc", 3},  {"kitten", "sitting", 3},
      {"km", "kmh", 1}, {"kmh", "km", 1}, {"ab", "ba", 2}, {"kilometri", "km", 7},
  };
  for (const auto& t : tapaukset)
    EXPECT_EQ(muokkausetaisyys(t.a, t.b), t.etaisyys) << t.a << " " << t.b;
}

TEST(LahimmatNimet, LahinEnsinTasatTavujarjestyksessa) {
  // The list is not in byte order, so the expected order has to come from the ranking. For "km",
  // the names cm, kg, kmh, m and mm all cost 2 at a bound of 2, and the limit of 3 cuts off the
  // last two.
  const std::vector<std::string> nimet = {"mm", "km", "kg", "m", "kmh", "cm", "mi", "h"};
  struct Tapaus {
    std::string nimi;
    std::size_t enintaan;
    std::vector<std::string> odotetut;
  };
  const std::vector<Tapaus> tapaukset = {
      // km itself is left out; kmh and the one-letter-off names tie at 1.
      {"km", 3, {"cm", "kg", "kmh"}},
      {"kmx", 2, {"km", "kmh"}},
      // Two letters changed of two: near none.
      {"zz", 2, {}},
      {"km", 0, {}},
      {"mx", 100, {"m", "mi", "mm"}},
  };
  for (const auto& t : tapaukset)
    EXPECT_EQ(lahimmat_nimet(t.nimi, nimet, t.enintaan), t.odotetut) << t.nimi;
}

// Letter case first, then the distance with ä, ö and å as a and o.
TEST(LahimmatNimet, KirjainkokoJaSkandinaavisetKirjaimet) {
  const std::vector<std::string> nimet = {"Gm", "Mm", "au",   "cm",  "dm",        "km",        "kB",
                                          "B",  "EB", "syli", "syy", "kilometri", "mikrometri"};
  struct Tapaus {
    std::string nimi;
    std::vector<std::string> odotetut;
  };
  // For "KB", both B and EB cost 2 at distance 1; B is first in byte order, and the limit of 2
  // drops EB. For kilometriä, mikrometri costs 8 against a bound of (10 + 10 + 3) * 2 / 6 = 7.
  const std::vector<Tapaus> tapaukset = {
      // Gm differs in a letter and a case: too far for two letters.
      {"KM", {"km"}},
      {"KB", {"kB", "B"}},
      {"kilometri\xc3\xa4", {"kilometri"}},
      {"syl\xc3\xa4", {"syli"}},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(lahimmat_nimet(t.nimi, nimet, 2), t.odotetut) << t.nimi;
  EXPECT_EQ(tarkoitettu_nimi("syl\xc3\xa4", nimet), "syli");
  // The name becomes "KO"; km and kB each cost 3 against a bound of 2, so there is no nearest name
  // to return.
  EXPECT_EQ(tarkoitettu_nimi("K\xc3\x96", nimet), "");
  EXPECT_EQ(tarkoitettu_nimi("syli", nimet), "");
}

TEST(LahimmatNimet, PitkaNimiEiSaaEhdotuksia) {
  // The one name is a single substitution from 64 k's, so it is offered; with 65 the length alone
  // refuses it.
  const std::vector<std::string> nimet = {std::string(pisin_verrattava - 1, 'k') + "m"};
  EXPECT_EQ(lahimmat_nimet(std::string(pisin_verrattava, 'k'), nimet).size(), 1u);
  EXPECT_TRUE(lahimmat_nimet(std::string(pisin_verrattava + 1, 'k'), nimet).empty());
}

// The bound of the header: (len(a) + len(b) + 3) * 2 / 6, a substitution 2,
// a change of letter case 1.
TEST(OnkoLahella, RajaNimenPituudesta) {
  struct Tapaus {
    std::string nimi, ehdokas;
    std::size_t hinta;
    bool lahella;
  };
  // The bound for euro and erg is (4 + 3 + 3) * 2 / 6 = 3, below their cost of 4; for dollari and
  // kalori it is 5 against 8.
  const std::vector<Tapaus> tapaukset = {
      {"KM", "km", 2, true},         {"Km", "km", 1, true},
      {"kmi", "km", 2, true},        {"nm", "nmi", 2, true},
      {"euro", "erg", 4, false},     {"UTC", "TB", 4, false},
      {"ton", "t", 4, false},        {"ton", "oz", 4, false},
      {"dollari", "kalori", 8, false}, {"kilometri\xc3\xa4", "kilometri", 2, true},
      {"a", "A", 1, true},           {"a", "b", 2, false},
      {"a", "ab", 2, true},          {"a", "bc", 4, false},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(ehdotuksen_hinta(t.nimi, t.ehdokas), t.hinta) << t.nimi << " " << t.ehdokas;
    EXPECT_EQ(onko_lahella(t.nimi, t.ehdokas), t.lahella) << t.nimi << " " << t.ehdokas;
  }
}

TEST(Translitteroi, SkandinaavisetKirjaimet) {
  struct Tapaus {
    std::string nimi, odotettu;
  };
  // A \x escape takes in every hexadecimal digit after it, so a letter from a to f right behind
  // one would need the literal split in two.
  const std::vector<Tapaus> tapaukset = {
      {"kyyn\xc3\xa4r\xc3\xa4", "kyynara"},
      {"\xc3\x96ljy\xc3\xb6\xc3\xa5\xc3\x84\xc3\x85", "OljyoaAA"},
      {"km", "km"},
      {"\xc2\xb5m", "\xc2\xb5m"},  // other letters stay
      {"a\xc3", "a\xc3"},          // a cut sequence stays
      {"\xc3\xa9", "\xc3\xa9"},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(translitteroi(t.nimi), t.odotettu);
}

}  // namespace
