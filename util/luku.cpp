#include "util/luku.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string>

#include "util/desimaali.h"
#include "util/teksti.h"

bool lue_tavallinen_luku(std::string_view teksti, double& arvo, std::size_t& pituus) {
  pituus = desimaalin_pituus(teksti);
  if (pituus == 0) return false;
  // The stream takes an "e" after the digits even when no exponent digits
  // follow, and then fails.
  if (pituus < teksti.size() && (teksti[pituus] == 'e' || teksti[pituus] == 'E')) return false;
  return muunna_desimaali(teksti.substr(0, pituus), arvo);
}

bool lue_luku(std::string_view teksti, double& arvo, std::size_t& kaytetty) {
  const std::size_t valit = ohita(teksti, 0, true);
  std::size_t pituus = 0;
  if (lue_tavallinen_luku(teksti.substr(valit), arvo, pituus)) {
    kaytetty = valit + pituus;
    return true;
  }
  return lue_luku_virrasta(teksti, arvo, kaytetty);
}

bool lue_luku_virrasta(std::string_view teksti, double& arvo, std::size_t& kaytetty) {
  // The stream's sentry skips what the classic ctype calls space, the same
  // bytes that isspace() accepts in the default locale; the number is read by
  // the stream's grammar, whatever the library's stream reads beyond it.
  std::size_t kohta = ohita(teksti, 0, true);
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

std::string pilkku_pisteeksi(std::string_view teksti, std::size_t alku, std::size_t pilkku) {
  assert(alku <= pilkku && pilkku < teksti.size());
  const std::size_t loppu = std::min(teksti.find_first_of(" \t\n\v\f\r", pilkku), teksti.size());
  std::string luku(teksti.substr(alku, loppu - alku));
  luku[pilkku - alku] = '.';
  double arvo = 0;
  std::size_t kaytetty = 0;
  lue_luku(luku, arvo, kaytetty);
  luku.resize(kaytetty);
  return luku;
}
