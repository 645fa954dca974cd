#include "front/vihjerivit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VihjeenRivit, SanojenValistaKahdelleRiville) {
  using Rivit = std::vector<std::string>;
  struct Tapaus {
    std::string teksti;
    std::size_t sarakkeet;
    Rivit odotetut;
  };
  const std::vector<Tapaus> tapaukset = {
      {"lyhyt vihje", 80, {"  lyhyt vihje"}},
      // Columns, not bytes: ä and – are one column each.
      {"ää ää ää", 10, {"  ää ää ää"}},
      {"yksi kaksi kolme", 12, {}},  // narrower than 20 is taken as 20
      {"aaaa bbbb cccc dddd eeee ffff", 20, {"  aaaa bbbb cccc", "  dddd eeee ffff"}},
      {"aaaa bbbb cccc dddd eeee ffff gggg hhhh", 20, {"  aaaa bbbb cccc", "  dddd eeee ffff…"}},
      // A word longer than the line is cut at a character.
      {std::string(30, 'x'), 20, {"  " + std::string(18, 'x'), "  " + std::string(12, 'x')}},
  };
  for (const Tapaus& t : tapaukset) {
    const Rivit odotetut = t.odotetut.empty() ? Rivit{"  " + t.teksti} : t.odotetut;
    EXPECT_EQ(vihjeen_rivit(t.teksti, t.sarakkeet), odotetut) << t.teksti;
  }
}

}  // namespace
