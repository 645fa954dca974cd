/*
 * Checks the request parser and the request handler against tables of lines and expected results.
 * Parser rows compare the verdict and, for accepted lines, the number and both unit names. Handler
 * rows run against a small rule base built in memory, with both standard streams caught in
 * strings, so text that lands on the wrong stream fails the row.
 */
#include "front/pyynto.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tuki/virran_ohjaus.h"

namespace {

TEST(JasenteleMuunnos, PyyntorivinMuoto) {
  struct Tapaus {
    std::string rivi;
    bool kelpaa;
    double arvo;
    std::string lahto, tulos;
  };
  const std::vector<Tapaus> tapaukset = {
      {"5 km m", true, 5, "km", "m"},
      {"5km m", true, 5, "km", "m"},
      {"-40 C F", true, -40, "C", "F"},
      {"1.5e3 m km", true, 1500, "m", "km"},
      {" \t0.5\t\tl   dl \r", true, 0.5, "l", "dl"},
      {"2 Q Z", true, 2, "Q", "Z"},
      {"+.5 m2 cm2", true, 0.5, "m2", "cm2"},
      {"", false, 0, "", ""},
      {"  \t ", false, 0, "", ""},
      {"5", false, 0, "", ""},
      {"5 km", false, 0, "", ""},
      {"5 km m s", false, 0, "", ""},
      {"km 5 m", false, 0, "", ""},
      {"1,5 km m", false, 0, "", ""},
      {"5 km m4", false, 0, "", ""},
      {"5 2km m", false, 0, "", ""},
      {"5 k\xc3\xa4 m", false, 0, "", ""},
      // The rest of the line counts only up to a line feed, and numbers that
      // the stream extraction refuses are refused.
      {"5 km m\nkg s", true, 5, "km", "m"},
      {"5 km\nm", false, 0, "", ""},
      {"5\nkm m", false, 0, "", ""},
      {"1e999 km m", false, 0, "", ""},
      {"5e km m", false, 0, "", ""},
      {"5e3km m", true, 5000, "km", "m"},
  };
  for (const auto& t : tapaukset) {
    double arvo = -1;
    std::string lahto;
    std::string tulos;
    ASSERT_EQ(jasentele_muunnos(t.rivi, arvo, lahto, tulos), t.kelpaa) << "'" << t.rivi << "'";
    // The outputs of a refused line are not compared: for "5 km" the number is read before the
    // second name is found missing.
    if (!t.kelpaa) continue;
    // Exact comparison works because the expected values, such as 0.5 and 1500, have exact binary
    // forms.
    EXPECT_EQ(arvo, t.arvo) << t.rivi;
    EXPECT_EQ(lahto, t.lahto) << t.rivi;
    EXPECT_EQ(tulos, t.tulos) << t.rivi;
  }
}

// Captures both output streams while one request is answered.
struct Vastaus {
  std::string tuloste;
  std::string virheet;
};

Vastaus vastaa(const Saantokanta& kanta, const std::string& rivi) {
  std::ostringstream tuloste;
  std::ostringstream virheet;
  {
    // The inner block ends the guards' lives before the string streams whose buffers they were
    // given are destroyed.
    const VirranOhjaus ohjaus_cout(std::cout, tuloste.rdbuf());
    const VirranOhjaus ohjaus_cerr(std::cerr, virheet.rdbuf());
    prosessoi_muunnos(kanta, rivi);
  }
  return {tuloste.str(), virheet.str()};
}

TEST(ProsessoiMuunnos, YksiRiviJommallekummalleVirralle) {
  Saantokanta kanta;
  for (const char* rivi : {"m = 1000 * km", "mm = 1000 * m", "m = 1609.344 * mi",
                           "F = 1.8 * C + 32", "x = 3 * y", "kg = 1000 * t"}) {
    ASSERT_TRUE(kanta.jasentele_saanto(rivi));
  }
  struct Tapaus {
    std::string rivi;
    Vastaus odotettu;
  };
  // Several rows use rules backwards: 1 x is 1/3 y, printed to six significant digits, and -40 F
  // is (-40 - 32) / 1.8 = -40 C. 1e308 km overflows to inf, which counts as an answer. km and kg
  // are both known, but no rule chain joins them.
  const std::vector<Tapaus> tapaukset = {
      {"1 km m", {"1000\n", ""}},
      {"1 mi m", {"1609.34\n", ""}},
      {"1 x y", {"0.333333\n", ""}},
      {"100 km m", {"100000\n", ""}},
      {"1000 km m", {"1e+06\n", ""}},
      {"1 mm km", {"1e-06\n", ""}},
      {"0.01 m km", {"1e-05\n", ""}},
      {"-40 F C", {"-40\n", ""}},
      {"5 m m", {"5\n", ""}},
      {"1e308 km mm", {"inf\n", ""}},
      {"", {"", "Virhe: virheellinen muunnospyyntö ''\n"}},
      {"  5 km  ", {"", "Virhe: virheellinen muunnospyyntö '  5 km  '\n"}},
      {"5 km kg", {"", "Virhe: tuntematon muunnos '5 km kg'\n"}},
      {" 5 km lb\r", {"", "Virhe: tuntematon muunnos ' 5 km lb\r'\n"}},
      {"5 q q", {"", "Virhe: tuntematon muunnos '5 q q'\n"}},
  };
  for (const auto& t : tapaukset) {
    const Vastaus saatu = vastaa(kanta, t.rivi);
    EXPECT_EQ(saatu.tuloste, t.odotettu.tuloste) << "'" << t.rivi << "'";
    EXPECT_EQ(saatu.virheet, t.odotettu.virheet) << "'" << t.rivi << "'";
  }
}

}  // namespace
