// Fuzz target for the request-line parser. Whenever jasentele_muunnos()
// accepts a line, both unit names must be unit names and the value must be,
// bit for bit, the number that a plain extraction reads at the start of the
// trimmed line.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "front/pyynto.h"
#include "fuzz/invarianssit.h"
#include "rules/saantokanta.h"
#include "util/teksti.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
  const std::string rivi(reinterpret_cast<const char*>(data), koko);
  double arvo = 0;
  std::string lahto;
  std::string tulos;
  if (!jasentele_muunnos(rivi, arvo, lahto, tulos)) return 0;
  if (!Saantokanta::onko_yksikko(lahto)) kaadu("lahto ei ole yksikko: " + lahto, rivi);
  if (!Saantokanta::onko_yksikko(tulos)) kaadu("tulos ei ole yksikko: " + tulos, rivi);
  double odotettu = 0;
  std::istringstream virta(trim(rivi));
  if (!(virta >> odotettu)) kaadu("hyvaksytyn rivin alussa ei ole lukua", rivi);
  if (!samat_bitit(arvo, odotettu)) kaadu("arvo ei ole rivin alun luku", rivi);
  return 0;
}
