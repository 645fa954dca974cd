// Fuzz target for the rule-line parser. The input is cut at line feeds and
// every piece goes, in turn, to jasentele_saanto() on a rule base that already
// holds a few rules. After every call the rule base invariants must hold, and
// a rejected line must have left the rule base exactly as it was.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/invarianssit.h"
#include "rules/saantokanta.h"

namespace {

Saantokanta alkukanta() {
  Saantokanta kanta;
  for (const char* rivi : {"m = 1000 * km", "F = 1.8 * C + 32", "l = dm3", "a = -2 * b - 3"}) {
    if (!kanta.jasentele_saanto(rivi)) kaadu(std::string("alkusaanto hylattiin: ") + rivi);
  }
  return kanta;
}

void kokeile_rivi(Saantokanta& kanta, const std::string& rivi) {
  const Saantokanta ennen = kanta;
  const bool hyvaksytty = kanta.jasentele_saanto(rivi);
  if (!hyvaksytty && !samat_saannot(ennen, kanta)) {
    kaadu("hylatty rivi muutti kantaa", rivi);
  }
  const std::string rikko = invarianssirikko(kanta);
  if (!rikko.empty()) kaadu(rikko, rivi);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
  static const Saantokanta alku = alkukanta();
  Saantokanta kanta = alku;
  const std::string syote(reinterpret_cast<const char*>(data), koko);
  std::string::size_type alkukohta = 0;
  while (alkukohta <= syote.size()) {
    std::string::size_type loppu = syote.find('\n', alkukohta);
    if (loppu == std::string::npos) loppu = syote.size();
    kokeile_rivi(kanta, syote.substr(alkukohta, loppu - alkukohta));
    alkukohta = loppu + 1;
  }
  return 0;
}
