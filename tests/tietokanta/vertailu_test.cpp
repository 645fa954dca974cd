// The agreement rule of the oracle test: equal text, or a rounding tie in
// the sixth significant digit and nothing wider.

#include "tests/tietokanta/vertailu.h"

#include <gtest/gtest.h>

namespace {

struct Tapaus {
  const char* oma;
  const char* vertailu;
  double tarkka;
  bool tulos;
};

const Tapaus TAPAUKSET[] = {
    {"1609.34", "1609.34", 1609.344, true},
    {"1e+06", "1e+06", 1e6, true},
    // Ties, either way round, at both signs and in exponent notation.
    {"1.23456", "1.23457", 1.234565, true},
    {"1.23457", "1.23456", 1.2345650000000001, true},
    {"-1.23456", "-1.23457", -1.234565, true},
    {"1.23456e-05", "1.23457e-05", 1.234565e-05, true},
    {"0.000123456", "0.000123457", 0.0001234565, true},
    {"1.2346", "1.23459", 1.234595, true},
    // A tie across a power of ten: 999999.5 prints as 999999 or 1e+06.
    {"999999", "1e+06", 999999.5, true},
    // One digit apart, but the precise value is not on the midpoint.
    {"1.23456", "1.23457", 1.2345651, false},
    {"1.23456", "1.23457", 1.23456, false},
    {"999999", "1e+06", 999999.6, false},
    // Further apart than one unit of the sixth digit.
    {"1.23456", "1.23458", 1.23457, false},
    {"1.23456", "1.23466", 1.23461, false},
    {"1.23456e-05", "1.23457e-06", 1.234565e-05, false},
    // Signs that disagree.
    {"1.23456", "-1.23457", 1.234565, false},
    {"-1.23456", "-1.23457", 1.234565, false},
    // Something that is not an answer.
    {"", "1.5", 1.5, false},
    {"1.5", "", 1.5, false},
    {"1.5", "conformability error", 1.5, false},
    {"1.5x", "1.50001", 1.500005, false},
    {"inf", "1e+308", 1e308, false},
};

TEST(Vertailu, hyvaksyy_vain_saman_tekstin_tai_pyoristyksen_tasapelin) {
  for (const Tapaus& tapaus : TAPAUKSET) {
    SCOPED_TRACE(std::string(tapaus.oma) + " / " + tapaus.vertailu);
    EXPECT_EQ(tasmaavat(tapaus.oma, tapaus.vertailu, tapaus.tarkka), tapaus.tulos);
  }
}

}  // namespace
