/*
 * Checks the edit distance, the ranking, the single best guess and the rewriting of letters,
 * mostly through tables of inputs and expected results. Letters outside ASCII are written as UTF-8
 * byte escapes, so the cases do not depend on the encoding of the source.
 */
#include "util/ehdotus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Muokkausetaisyys, Taulukko) {
  struct Tapaus {
    std::string a, b;
    std::size_t etaisyys;
  };
  // kmh and km appear in both orders because the function swaps its arguments by length; ab to ba
  // costs 2, as exchanging neighbours is not a single edit.
  const std::vector<Tapaus> tapaukset = {
      {"", "", 0},      {"km", "km", 0},  {"", "abc", 3},  {"kitten", "sitting", 3},
      {"km", "kmh", 1}, {"kmh", "km", 1}, {"ab", "ba", 2}, {"kilometri", "km", 7},
  };
  for (const auto& t : tapaukset)
    EXPECT_EQ(muokkausetaisyys(t.a, t.b), t.etaisyys) << t.a << " " << t.b;
}

TEST(LahimmatNimet, LahinEnsinTasatTavujarjestyksessa) {
  const std::vector<std::string> nimet = {"mm", "km", "kg", "m", "kmh", "cm", "mi", "h"};
  struct Tapaus {
    std::string nimi;
    std::size_t enintaan;
    std::vector<std::string> odotetut;
  };
  // For kmx, km (one deletion) and kmh (one substitution) tie at 1, and the shorter prefix sorts
  // first. For q the limit of 100 is cut to the eight names there are, with kmh last at distance
  // 3.
  const std::vector<Tapaus> tapaukset = {
      // km itself is left out; kmh and the one-letter-off names tie at 1.
      {"km", 3, {"cm", "kg", "kmh"}},
      {"kmx", 2, {"km", "kmh"}},
      {"zz", 2, {"cm", "h"}},  // every name is two edits away
      {"km", 0, {}},
      {"q", 100, {"h", "m", "cm", "kg", "km", "mi", "mm", "kmh"}},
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
  // km and Gm are both two edits from KM; km leads because case alone differs. Gm then ties with
  // Mm and cm at one edit ignoring case, and G is the smallest byte.
  const std::vector<Tapaus> tapaukset = {
      {"KM", {"km", "Gm"}},
      {"KB", {"kB", "B"}},
      {"kilometri\xc3\xa4", {"kilometri", "mikrometri"}},
      {"syl\xc3\xa4", {"syli", "syy"}},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(lahimmat_nimet(t.nimi, nimet, 2), t.odotetut) << t.nimi;
  EXPECT_EQ(tarkoitettu_nimi("syl\xc3\xa4", nimet), "syli");
  // KÖ becomes KO, two bytes, so the limit is 2 / 3 = 0 edits and no name here equals ko.
  EXPECT_EQ(tarkoitettu_nimi("K\xc3\x96", nimet), "");
  EXPECT_EQ(tarkoitettu_nimi("syli", nimet), "");
}

TEST(LahimmatNimet, PitkaNimiEiSaaEhdotuksia) {
  const std::vector<std::string> nimet = {"km"};
  // The limit itself is still compared, and the ranking has no cutoff on distance, so km is
  // returned however far it is.
  EXPECT_EQ(lahimmat_nimet(std::string(pisin_verrattava, 'k'), nimet).size(), 1u);
  EXPECT_TRUE(lahimmat_nimet(std::string(pisin_verrattava + 1, 'k'), nimet).empty());
}

TEST(Translitteroi, SkandinaavisetKirjaimet) {
  struct Tapaus {
    std::string nimi, odotettu;
  };
  // The last case shares the lead byte 0xC3 with the replaced letters but has no replacement, so
  // both its bytes must survive.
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
