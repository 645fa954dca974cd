// Differential fuzz target for the rule-line scanner. Every line of the input
// (cut at line feeds) is read by the stream reading, the reference, and by
// the scanner. Where the scanner accepts a line, the stream must accept it
// too with bit for bit the same items and offsets, and its verdict on the
// two names must be onko_yksikko()'s; and the combined reading
// that the program uses must give the stream's verdict on every line. Two
// rule bases, one fed through the program's path and one through the stream
// reading alone, must then hold bit for bit the same rules. Every number in
// a line is also converted by both number paths (from_chars where the
// library has it, strtod), which must accept the same numbers and give the
// stream's bits, and read in one pass as the scanner reads it, which must
// give the two passes' length and bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/invarianssit.h"
#include "rules/saantokanta.h"
#include "rules/saantorivi.h"
#include "util/desimaali.h"

namespace {

bool samat_osat(const Saantorivin_osat& a, const Saantorivin_osat& b) {
  return a.tulos == b.tulos && a.lahto == b.lahto && a.lahtokohta == b.lahtokohta &&
         a.kerroinkohta == b.kerroinkohta && samat_bitit(a.kerroin, b.kerroin) &&
         samat_bitit(a.lisays, b.lisays);
}

bool samat(const Saantorivi& a, const Saantorivi& b) {
  return a.virhe == b.virhe && a.virhekohta == b.virhekohta && samat_osat(a, b);
}

bool nimet_yksikoita(const Saantorivi& jasennys) {
  return Saantokanta::onko_yksikko(jasennys.tulos) && Saantokanta::onko_yksikko(jasennys.lahto);
}

// Items that no reading gives, and the names' verdict turned: the scanner
// must set every item itself, since the rule base hands it items that
// nothing has set up.
Saantorivin_osat roskaa(const Saantorivi& viite) {
  static const char kRoska[] = "\x01roska";
  return {kRoska,        kRoska,        ~std::size_t{0},        ~std::size_t{0},
          std::nan("7"), std::nan("7"), !nimet_yksikoita(viite)};
}

void kokeile_luku(std::string_view luku) {
  double strtod_arvo = 0;
  double from_chars_arvo = 0;
  const bool strtod_ok = desimaali::strtodilla(luku, strtod_arvo);
  if (desimaali::from_charsilla(luku, from_chars_arvo) != strtod_ok) {
    kaadu("numeropolut eri mielta", std::string(luku));
  }
  if (!strtod_ok) return;
  std::istringstream virta{std::string(luku)};
  double viite = 0;
  if (!(virta >> viite) || !samat_bitit(viite, strtod_arvo) ||
      !samat_bitit(viite, from_chars_arvo)) {
    kaadu("luku poikkeaa virran luvusta", std::string(luku));
  }
}

// Each number of the line from where a number can start after a byte that
// could not continue one, so the work stays linear in the line.
void kokeile_luvut(std::string_view rivi) {
  for (std::size_t i = 0; i < rivi.size();) {
    const std::size_t pituus = desimaalin_pituus(rivi.substr(i));
    if (pituus > 0) kokeile_luku(rivi.substr(i, pituus));
    // The one-pass reading the scanner uses must be the two passes.
    double kahdella = 0;
    const bool hyvaksytty = pituus > 0 && muunna_desimaali(rivi.substr(i, pituus), kahdella);
    double yhdella = 0;
    const std::size_t luettu = lue_desimaali(rivi.substr(i), yhdella);
    if (luettu != (hyvaksytty ? pituus : 0) || (hyvaksytty && !samat_bitit(yhdella, kahdella))) {
      kaadu("yhden kierroksen luku poikkeaa", std::string(rivi.substr(i)));
    }
    i += pituus > 0 ? pituus : 1;
  }
}

void kokeile_rivi(Saantokanta& ohjelman, Saantokanta& virran, const std::string& rivi) {
  kokeile_luvut(rivi);
  const Saantorivi viite = jasentele_saantorivi_virrasta(rivi);
  Saantorivin_osat skannattu = roskaa(viite);
  if (skannaa_saantorivi(rivi, skannattu)) {
    if (viite.virhe != Rivivirhe::ei_virhetta) kaadu("skanneri hyvaksyi hylatyn rivin", rivi);
    if (!samat_osat(skannattu, viite)) kaadu("skanneri luki rivin toisin", rivi);
    if (skannattu.nimet_yksikoita != nimet_yksikoita(viite)) {
      kaadu("skanneri arvioi nimet toisin", rivi);
    }
  }
  if (!samat(jasentele_saantorivi(rivi), viite)) kaadu("yhdistetty luku poikkeaa", rivi);
  if (ohjelman.jasentele_saanto(rivi) != virran.jasentele_saanto_virrasta(rivi)) {
    kaadu("eri tuomio rivista", rivi);
  }
  if (!samat_saannot(ohjelman, virran)) {
    kaadu("eri saannot rivin jalkeen", rivi);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
  Saantokanta ohjelman;
  Saantokanta virran;
  const std::string syote(reinterpret_cast<const char*>(data), koko);
  std::string::size_type alku = 0;
  while (alku <= syote.size()) {
    std::string::size_type loppu = syote.find('\n', alku);
    if (loppu == std::string::npos) loppu = syote.size();
    kokeile_rivi(ohjelman, virran, syote.substr(alku, loppu - alku));
    alku = loppu + 1;
  }
  return 0;
}
