/*
 * Measures a key's sequence by scanning to its final byte, then judges the key by that byte.
 */
#include "paate/nappaimet.h"

std::size_t ohjausjakson_pituus(std::string_view tavut) {
  if (tavut.empty()) return std::string_view::npos;
  if (tavut[0] == 'O') return tavut.size() >= 2 ? 2 : std::string_view::npos;
  if (tavut[0] != '[') return 0;
  // Starts past the bracket, which is itself in the final byte range: "[4~m" ends at index 2,
  // giving 3.
  for (std::size_t i = 1; i < tavut.size(); ++i) {
    const auto tavu = static_cast<unsigned char>(tavut[i]);
    if (tavu >= 0x40 && tavu <= 0x7E) return i + 1;
    if (tavu < 0x20 || tavu > 0x3F) return 0;
  }
  return std::string_view::npos;
}

bool onko_siirtonappain(std::string_view jakso) {
  if (jakso.size() < 2) return false;
  const char loppu = jakso.back();
  // Modified arrows pass too, as "[1;5C" ends in C.
  if (std::string_view("ABCDHF").find(loppu) != std::string_view::npos) return true;
  // Home and End as the VT220 keypad sends them: ESC [ 1 ~ and so on.
  const std::string_view numero = jakso.substr(1, jakso.size() - 2);
  return loppu == '~' && jakso[0] == '[' &&
         (numero == "1" || numero == "4" || numero == "7" || numero == "8");
}
