// Differential fuzz target for the reading of a number. The input is one
// text; the program's reading (the from_chars fast path, falling back to the
// stream's parsing), the stream's parsing alone and "istream >> double" on a
// string stream must all give the same verdict, bit for bit the same value
// and the same number of bytes consumed. Where the fast path accepts the text
// with its white space skipped, it must agree with the stream as well.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/invarianssit.h"
#include "util/luku.h"

namespace {

struct Luettu {
  bool onnistui = false;
  double arvo = 0;
  std::size_t kaytetty = 0;
};

bool samat(const Luettu& a, const Luettu& b) {
  return a.onnistui == b.onnistui && samat_bitit(a.arvo, b.arvo) && a.kaytetty == b.kaytetty;
}

Luettu virrasta(const std::string& teksti) {
  std::istringstream virta(teksti);
  Luettu tulos;
  tulos.arvo = 12345;
  virta >> tulos.arvo;
  tulos.onnistui = !virta.fail();
  tulos.kaytetty =
      static_cast<std::size_t>(virta.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in));
  return tulos;
}

template <class Lukija>
Luettu lukijalla(Lukija lue, std::string_view teksti) {
  Luettu tulos;
  tulos.arvo = 12345;
  tulos.onnistui = lue(teksti, tulos.arvo, tulos.kaytetty);
  return tulos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
  const std::string teksti(reinterpret_cast<const char*>(data), koko);
  const Luettu viite = virrasta(teksti);
  if (!samat(lukijalla(lue_luku, teksti), viite)) kaadu("lue_luku poikkeaa virrasta", teksti);
  if (!samat(lukijalla(lue_luku_virrasta, teksti), viite)) {
    kaadu("lue_luku_virrasta poikkeaa virrasta", teksti);
  }
  std::size_t valit = 0;
  while (valit < teksti.size() && std::isspace(static_cast<unsigned char>(teksti[valit]))) ++valit;
  Luettu suoraan = lukijalla(lue_tavallinen_luku, std::string_view(teksti).substr(valit));
  if (suoraan.onnistui) {
    suoraan.kaytetty += valit;
    if (!samat(suoraan, viite)) kaadu("suora luku poikkeaa virrasta", teksti);
  }
  return 0;
}
