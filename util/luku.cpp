#include "util/luku.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>

#include "util/desimaali.h"

bool lue_luku(std::string_view teksti, double& arvo, std::size_t& kaytetty) {
  std::size_t kohta = 0;
  // The stream's sentry skips what the classic ctype calls space, the same
  // bytes that isspace() accepts in the default locale.
  while (kohta < teksti.size() && std::isspace(static_cast<unsigned char>(teksti[kohta]))) {
    ++kohta;
  }
  if (kohta == teksti.size()) {
    kaytetty = kohta;
    return false;
  }
  bool onnistui = false;
  kaytetty = kohta + lue_kuin_virta(teksti.substr(kohta), arvo, onnistui);
  return onnistui;
}

std::size_t kirjoita_luku(char* puskuri, double arvo) {
  // to_chars() spells infinities and NaNs in ways of its own (libc++ writes
  // "-nan(ind)"); the stream writes them as printf does.
  if (!std::isfinite(arvo)) {
    const char* teksti = std::isnan(arvo) ? (std::signbit(arvo) ? "-nan" : "nan")
                                          : (std::signbit(arvo) ? "-inf" : "inf");
    const std::size_t pituus = std::char_traits<char>::length(teksti);
    std::char_traits<char>::copy(puskuri, teksti, pituus);
    return pituus;
  }
  // The stream's default is printf's %.6g in the C locale, which is what
  // to_chars() in general format with a precision is defined to produce.
  const auto tulos =
      std::to_chars(puskuri, puskuri + kLuvunPituus, arvo, std::chars_format::general, 6);
  assert(tulos.ec == std::errc());
  return static_cast<std::size_t>(tulos.ptr - puskuri);
}
