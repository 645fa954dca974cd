#include "util/luku.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <ios>
#include <locale>
#include <sstream>

#include "util/desimaali.h"
#include "util/teksti.h"

namespace {

// The standard numeric parsing facet, instantiated for a plain character
// range: the same template code that an input stream runs over its buffer,
// without building a stream around every number.
class Lukutulkki : public std::num_get<char, const char*> {
 public:
  Lukutulkki() : std::num_get<char, const char*>(1) {}
};

// The facet reads the formatting flags and the locale of a stream; one stream
// with default settings serves every call, as a fresh stream per number would
// have the same settings.
std::ios_base& oletusasetukset() {
  static std::istringstream virta;
  return virta;
}

}  // namespace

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
  // bytes that isspace() accepts in the default locale.
  std::size_t kohta = ohita(teksti, 0, true);
  if (kohta == teksti.size()) {
    kaytetty = kohta;
    return false;
  }
  static const Lukutulkki tulkki;
  std::ios_base::iostate tila = std::ios_base::goodbit;
  const char* alku = teksti.data() + kohta;
  const char* loppu =
      tulkki.get(alku, teksti.data() + teksti.size(), oletusasetukset(), tila, arvo);
  kaytetty = static_cast<std::size_t>(loppu - teksti.data());
  return (tila & std::ios_base::failbit) == 0;
}

std::size_t kirjoita_luku(char* puskuri, double arvo) {
  // The stream's default is printf's %.6g in the C locale, which is what
  // to_chars() in general format with a precision is defined to produce.
  const auto tulos =
      std::to_chars(puskuri, puskuri + kLuvunPituus, arvo, std::chars_format::general, 6);
  assert(tulos.ec == std::errc());
  return static_cast<std::size_t>(tulos.ptr - puskuri);
}
