/*
 * Checks the text of diagnostics and rules against fixed expected strings: first the caret line
 * alone, then whole diagnostics written to a string stream and to std::cout posing as a terminal,
 * and last the rule and number formats. The terminal state is set by hand, so no real terminal is
 * needed.
 */
#include "tarkistus/havainto.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tarkistus/muotoilu.h"
#include "tests/tuki/virran_ohjaus.h"
#include "util/nakyva.h"

namespace {

TEST(Osoitinrivi, TasattuLuettuunRiviin) {
  struct Tapaus {
    std::string rivi;
    std::size_t kohta;
    std::string odotettu;
  };
  const std::vector<Tapaus> tapaukset = {
      {"m = 1000 km", 9, "         ^"},
      {"m = 1000 km", 0, "^"},
      {"\t m =\t5", 6, "\t    \t^"},
      // Two bytes of one letter take one column.
      {"k\xc3\xa4 = 2 * x", 4, "   ^"},
      {"m =", 3, "   ^"},
      {"m =", 9, "   ^"},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(osoitinrivi(t.rivi, t.kohta), t.odotettu) << "'" << t.rivi << "' " << t.kohta;
  }
}

TEST(KirjoitaHavainto, OtsikkoRiviJaOsoitin) {
  std::ostringstream virta;
  // Offset 6 is the 'k' of "km": the indent of two and six columns put the caret after eight
  // blanks.
  kirjoita_havainto(virta, "kanta.txt", {12, Vakavuus::virhe, "odotettiin \"*\"", "m = 1 km", 6});
  kirjoita_havainto(virta, "k", {3, Vakavuus::varoitus, "viesti", "a = b", 4});
  EXPECT_EQ(virta.str(),
            "kanta.txt:12: virhe: odotettiin \"*\"\n  m = 1 km\n        ^\n"
            "k:3: varoitus: viesti\n  a = b\n      ^\n");
}

// On a terminal the line is in caret notation and the caret moves with it;
// anywhere else the bytes are written as read.
TEST(KirjoitaHavainto, PaatteelleSirkumfleksilla) {
  // Offset 14 is the 'y'. The escape byte and 0x7f before it each become two characters in caret
  // notation, which moves the caret to column 16; in the plain form it stays at 14.
  const std::string rivi = "x\x1b[1m = 2 * \x7f y";
  std::ostringstream tuloste;
  VirranOhjaus ohjaus(std::cout, tuloste.rdbuf());
  aseta_paatteet(true, false);
  kirjoita_havainto(std::cout, "k", {1, Vakavuus::virhe, "v \"x\x1b[1m\"", rivi, 14});
  kirjoita_havainto(std::cout, "k", {2, Vakavuus::virhe, "v", rivi, 1});
  // Cleared before the third call so that it writes the raw bytes, and so that later tests do not
  // find std::cout marked as a terminal.
  aseta_paatteet(false, false);
  kirjoita_havainto(std::cout, "k", {3, Vakavuus::virhe, "v", rivi, 14});
  EXPECT_EQ(tuloste.str(),
            "k:1: virhe: v \"x^[[1m\"\n  x^[[1m = 2 * ^? y\n                  ^\n"
            "k:2: virhe: v\n  x^[[1m = 2 * ^? y\n   ^\n"
            "k:3: virhe: v\n  " +
                rivi + "\n                ^\n");
}

TEST(Muotoilu, SaannotLukuinaJaMaarat) {
  EXPECT_EQ(muotoile_saanto("C", "F", 1.8, 32), "F = 1.8 * C + 32");
  EXPECT_EQ(muotoile_saanto("F", "C", 0.5555555555555556, -17.77777777777778),
            "C = 0.5555555555555556 * F - 17.77777777777778");
  // A zero addend, even a negative zero, is left out; the tiny 1e-300 below is kept.
  EXPECT_EQ(muotoile_saanto("km", "m", 1e3, -0.0), "m = 1000 * km");
  EXPECT_EQ(muotoile_saanto("a", "b", -2, 1e-300), "b = -2 * a + 1e-300");
  // For reading: six digits, more where six would not tell the number from
  // the one beside it.
  EXPECT_EQ(muotoile_luettava_saanto("F", "C", 0.5555555555555556, -17.77777777777778, 0.5, -16),
            "'C = 0.555556 * F - 17.7778'");
  EXPECT_EQ(muotoile_luettava(0.25, 0.250000000001), "0.25");
  EXPECT_EQ(muotoile_luettava(0.250000000001, 0.25), "0.250000000001");
  EXPECT_EQ(muotoile_luettava(1.0000000000000002, 1), "1.0000000000000002");
  EXPECT_EQ(muotoile_luettava(1e6), "1e+06");
  // Needs a long double with a wider range than double, which cannot hold 1e-400.
  EXPECT_EQ(muotoile_pitka(1e-400L), "1e-400");
  EXPECT_EQ(muotoile_maara(1, "rivi", "riviä"), "1 rivi");
  EXPECT_EQ(muotoile_maara(0, "rivi", "riviä"), "0 riviä");
  EXPECT_EQ(muotoile_maara(21, "rivi", "riviä"), "21 riviä");
}

}  // namespace
