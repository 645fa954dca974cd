#include "lataus/aloitus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The checker's command in the help under a rejected line must run as
// typed: a path that begins with "-" would be read as an option, so it
// follows "--"; a path with a character the shell reads is quoted.
TEST(HylatynRivinVihje, TarkistimenKomentoToimiiSellaisenaan) {
  struct Tapaus {
    std::string polku;
    std::string komento;
  };
  const Tapaus tapaukset[] = {
      {"oma.txt", "muunnos-tarkista oma.txt"},
      {"/tmp/-kanta.txt", "muunnos-tarkista /tmp/-kanta.txt"},
      {"-kanta.txt", "muunnos-tarkista -- '-kanta.txt'"},
      {"-", "muunnos-tarkista -- '-'"},
      {"--help", "muunnos-tarkista -- '--help'"},
      {"oma kanta.txt", "muunnos-tarkista 'oma kanta.txt'"},
      {"it's.txt", "muunnos-tarkista 'it'\\''s.txt'"},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(hylatyn_rivin_vihje(t.polku, 3, "x y"), "  rivi 3; syy: " + t.komento + "\n")
        << t.polku;
  }
}

}  // namespace
