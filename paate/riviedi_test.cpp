#include "paate/riviedi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Sarakkeina, RiveittainNayttoonMahtuen) {
  const std::vector<std::string> nimet = {"m", "mil", "mile", "mm", "mph"};
  // Columns five wide (the longest name and two blanks), across each line.
  EXPECT_EQ(sarakkeina(nimet, 80), "m     mil   mile  mm    mph\n");
  EXPECT_EQ(sarakkeina(nimet, 16), "m     mil   mile\nmm    mph\n");
  EXPECT_EQ(sarakkeina(nimet, 3), "m\nmil\nmile\nmm\nmph\n");
}

}  // namespace
