#include "paate/nappaimet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bytes after an ESC: how long the key's sequence is, and whether it is
// one of the keys that end a search and then move.
TEST(Ohjausjakso, PituusJaSiirtonappain) {
  constexpr std::size_t kKesken = std::string_view::npos;
  struct Tapaus {
    std::string tavut;
    std::size_t pituus;
    bool siirto;  // for the sequence of that length
  };
  const std::vector<Tapaus> tapaukset = {
      {"[C", 2, true},
      {"[Dxyz", 2, true},
      {"OA", 2, true},
      {"OH", 2, true},
      {"[F", 2, true},
      {"[1;5C", 5, true},
      {"[4~m", 3, true},
      {"[1~", 3, true},
      {"[8~", 3, true},
      {"[3~", 3, false},
      {"[200~1", 5, false},
      {"[201~", 5, false},
      {"[Z", 2, false},
      {"Ox", 2, false},
      // Not yet ended, or not a sequence at all: Alt-b, ESC ESC, a control
      // byte inside.
      {"", kKesken, false},
      {"[", kKesken, false},
      {"[20", kKesken, false},
      {"O", kKesken, false},
      {"b", 0, false},
      {"\x1b[A", 0, false},
      {"[2\x01~", 0, false},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(ohjausjakson_pituus(t.tavut), t.pituus) << t.tavut;
    if (t.pituus != 0 && t.pituus != kKesken) {
      EXPECT_EQ(onko_siirtonappain(t.tavut.substr(0, t.pituus)), t.siirto) << t.tavut;
    }
  }
}

}  // namespace
