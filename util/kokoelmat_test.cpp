/*
 * Checks that both helpers append to what the target already holds, and the state in which the
 * stream is left. The line reader is run on string streams, the integer append on a vector that
 * grows from step to step.
 */
#include "util/kokoelmat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(LueTdostoStringeihin, RivitSellaisinaanPeraan) {
  struct Tapaus {
    std::string syote;
    std::vector<std::string> rivit;
  };
  // A final line feed adds no empty line after it, and a carriage return stays part of its line.
  const std::vector<Tapaus> tapaukset = {
      {"", {"alku"}},
      {"eka\n\ntoka\n", {"alku", "eka", "", "toka"}},
      {"eka\nilman loppua", {"alku", "eka", "ilman loppua"}},
      {"a\r\nb\r\n", {"alku", "a\r", "b\r"}},
  };
  for (const auto& t : tapaukset) {
    std::istringstream virta(t.syote);
    std::vector<std::string> rivit = {"alku"};
    lue_tdosto_stringeihin(rivit, virta);
    EXPECT_EQ(rivit, t.rivit);
    EXPECT_TRUE(virta.fail());
    EXPECT_TRUE(virta.eof());
  }
}

TEST(LueTdostoStringeihin, HuonoVirtaEiLisaaMitaan) {
  std::istringstream virta("rivi\n");
  // With badbit set beforehand getline() extracts nothing, although a line is waiting.
  virta.setstate(std::ios::badbit);
  std::vector<std::string> rivit;
  lue_tdosto_stringeihin(rivit, virta);
  EXPECT_TRUE(rivit.empty());
}

TEST(PushBack, LisaaPeraanJarjestyksessa) {
  std::vector<int> kohde = {1, 2};
  push_back(kohde, {});
  EXPECT_EQ(kohde, (std::vector<int>{1, 2}));
  push_back(kohde, {3, 4});
  EXPECT_EQ(kohde, (std::vector<int>{1, 2, 3, 4}));
  // Source and target are the same object here, so the source grows during the loop.
  push_back(kohde, kohde);
  EXPECT_EQ(kohde, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
}

}  // namespace
