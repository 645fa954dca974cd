/*
 * Decides whether two printed numbers agree: equal texts settle it at once, and otherwise both are
 * parsed and their magnitudes tested against the size of one sixth-digit unit and then against the
 * midpoint.
 */
#include "tests/tietokanta/vertailu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reads the whole text as a finite, non-zero number.
bool lue_luku(const std::string& teksti, double& luku) {
  if (teksti.empty()) return false;
  char* loppu = nullptr;
  luku = std::strtod(teksti.c_str(), &loppu);
  return *loppu == '\0' && std::isfinite(luku) && luku != 0;
}

// The value of one unit in the sixth significant digit of a six-digit value.
double kuudennen_numeron_yksikko(double arvo) {
  char teksti[32];
  std::snprintf(teksti, sizeof teksti, "%.5e", std::fabs(arvo));
  const int eksponentti = std::atoi(std::strchr(teksti, 'e') + 1);
  return std::pow(10.0, eksponentti - 5);
}

}  // namespace

bool tasmaavat(const std::string& oma, const std::string& vertailu, double tarkka) {
  if (oma == vertailu) return true;
  double a = 0;
  double b = 0;
  if (!lue_luku(oma, a) || !lue_luku(vertailu, b)) return false;
  if ((a < 0) != (b < 0) || (a < 0) != (tarkka < 0)) return false;
  const double pienempi = std::fmin(std::fabs(a), std::fabs(b));
  const double suurempi = std::fmax(std::fabs(a), std::fabs(b));
  // The unit comes from the smaller magnitude, which makes a pair across a power of ten work:
  // 999999 prints as 9.99999e+05, so the unit is 10^(5-5) = 1, and 1e+06 is one unit away.
  const double yksikko = kuudennen_numeron_yksikko(pienempi);
  // The tolerance absorbs the error of subtracting decimals that a double cannot hold exactly.
  if (std::fabs(suurempi - pienempi - yksikko) > 1e-6 * yksikko) return false;
  const double keskikohta = (pienempi + suurempi) / 2;
  return std::fabs(std::fabs(tarkka) - keskikohta) <= 1e-12 * keskikohta;
}
