#ifndef MUUNNOS_FUZZ_INVARIANSSIT_H
#define MUUNNOS_FUZZ_INVARIANSSIT_H

// Checks shared by the fuzz targets. kaadu() reports a broken property on
// standard error and aborts, which libFuzzer records as a finding.

#include <string>

#include "rules/saantokanta.h"

// Prints viesti (and the offending input, when given) and aborts.
[[noreturn]] void kaadu(const std::string& viesti, const std::string& syote = "");

// Describes the first broken invariant of the rule base, or returns an empty
// string when all hold: every name is a unit name, no rule leads from a unit
// to itself, no rule map is empty, every factor is non-zero with a finite
// inverse, and every rule has its opposite direction unless its inverse
// factor would be zero.
std::string invarianssirikko(const Saantokanta& kanta);

// True when both hold the same names and bit for bit the same rules.
bool samat_saannot(const Saantokanta& a, const Saantokanta& b);

// True when both doubles have the same bits (so -0 differs from 0).
bool samat_bitit(double a, double b);

#endif
