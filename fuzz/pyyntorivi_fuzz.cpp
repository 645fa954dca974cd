// Fuzz target for the request-line parser. Whenever jasentele_muunnos()
// accepts a line, both unit names must be unit names and the value must be,
// bit for bit, the number that a plain extraction reads at the start of the
// trimmed line. The hint of every line must be empty exactly when the line
// converts, and every request it suggests must convert.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "front/pyynto.h"
#include "opastus/vihje.h"
#include "fuzz/invarianssit.h"
#include "rules/saantokanta.h"
#include "util/teksti.h"

namespace {

// Lengths, areas, speeds, temperatures, masses, energies and angles, with
// names the hints map signs and Finnish words to.
const Saantokanta& kanta() {
  static const Saantokanta kanta = [] {
    Saantokanta uusi;
    for (const char* rivi :
         {"m = 1000 * km", "m = 0.01 * cm", "m = 1e-10 * angstrom", "m2 = 0.0001 * cm2",
          "kmh = 3.6 * mps", "F = 1.8 * C + 32", "K = 1 * C + 273.15", "kg = 1000 * t",
          "kg = 0.001 * g", "g = 28.349523125 * oz", "g = 31.1034768 * ozt", "s = 3600 * h",
          "J = 1.602176634e-19 * eV", "rad = 0.017453292519943295 * deg"}) {
      uusi.jasentele_saanto(rivi);
    }
    return uusi;
  }();
  return kanta;
}

bool vastaa(const std::string& rivi) {
  double arvo = 0;
  std::string lahto;
  std::string tulos;
  if (!jasentele_muunnos(rivi, arvo, lahto, tulos)) return false;
  try {
    kanta().muunna(lahto, tulos, arvo);
    return true;
  } catch (const Saantokanta::EEiReittia&) {
    return false;
  }
}

void tarkista_vihje(const std::string& rivi) {
  // The hint is asked for with the request handler's parse, as the dialogue
  // asks for it.
  const Neuvo n = neuvo(kanta(), rivi, jasentele_pyynto(rivi));
  if (n.teksti.empty() != vastaa(rivi)) kaadu("vihje tyhja vaikka rivi ei vastaa tai pain", rivi);
  for (const std::string& pyynto : n.pyynnot) {
    if (!vastaa(pyynto)) kaadu("ehdotettu pyynto ei vastaa: " + pyynto, rivi);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
  const std::string rivi(reinterpret_cast<const char*>(data), koko);
  tarkista_vihje(rivi);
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
