#include "rules/pyyntorivi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The parts of a request as they stand in the line: the number as typed,
// sign and exponent included, and each word, whatever blanks are around.
TEST(JasentelePyynto, OsatRivinKohtina) {
  struct Tapaus {
    std::string rivi;
    std::string luku, lahto, tulos;
  };
  const std::vector<Tapaus> tapaukset = {
      {"5 km m", "5", "km", "m"},
      {"  +1.50e3\tkm   mi \r", "+1.50e3", "km", "mi"},
      {"5km m", "5", "km", "m"},
      {"-40 C F", "-40", "C", "F"},
  };
  for (const Tapaus& t : tapaukset) {
    const Muunnospyynto p = jasentele_pyynto(t.rivi);
    ASSERT_TRUE(p.jasennelty) << t.rivi;
    EXPECT_FALSE(p.vastattu);
    EXPECT_FALSE(p.ei_reittia);
    EXPECT_EQ(p.luku.rivista(t.rivi), t.luku) << t.rivi;
    EXPECT_EQ(p.lahdon_sana.rivista(t.rivi), t.lahto) << t.rivi;
    EXPECT_EQ(p.tuloksen_sana.rivista(t.rivi), t.tulos) << t.rivi;
    EXPECT_EQ(p.lahto, t.lahto);
    EXPECT_EQ(p.tulos, t.tulos);
  }
  for (const char* rivi : {"", "5 km", "km 5 m", "5 km m s", "5 k\xc3\xa4 m"}) {
    EXPECT_FALSE(jasentele_pyynto(rivi).jasennelty) << rivi;
  }
}

// A line that is only the start of a request keeps the number and the
// words it has, up to a line feed, which Tab completion reads.
TEST(JasentelePyynto, AlunOsatJaSanojenMaara) {
  struct Tapaus {
    std::string rivi;
    std::string luku, eka, toka;
    std::size_t sanoja;
  };
  const std::vector<Tapaus> tapaukset = {
      {"5", "5", "", "", 0},
      {" 5km", "5", "km", "", 1},
      {"1.5e3 km ", "1.5e3", "km", "", 1},
      {"5 km m s", "5", "km", "m", 3},
      {"5 k\xc3\xa4 m", "5", "k\xc3\xa4", "m", 2},
      {"5 k\nm", "5", "k", "", 1},
      {"km 5 m", "", "", "", 0},
      {"5e km", "", "", "", 0},
  };
  for (const Tapaus& t : tapaukset) {
    const Muunnospyynto p = jasentele_pyynto(t.rivi);
    EXPECT_EQ(p.luku.rivista(t.rivi), t.luku) << t.rivi;
    EXPECT_EQ(p.sanoja, t.sanoja) << t.rivi;
    EXPECT_EQ(p.lahdon_sana.rivista(t.rivi), t.eka) << t.rivi;
    EXPECT_EQ(p.tuloksen_sana.rivista(t.rivi), t.toka) << t.rivi;
  }
}

}  // namespace
