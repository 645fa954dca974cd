#include "util/luku.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ios>
#include <locale>
#include <sstream>

// Floating-point from_chars is missing from some standard libraries; there
// every number takes the stream's parsing.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define MUUNNOS_FROM_CHARS_DOUBLE 1
#else
#define MUUNNOS_FROM_CHARS_DOUBLE 0
#endif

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

// The stream's sentry skips what the classic ctype calls space, the same
// bytes that isspace() accepts in the default locale.
std::size_t valien_pituus(std::string_view teksti) {
  std::size_t kohta = 0;
  while (kohta < teksti.size() && std::isspace(static_cast<unsigned char>(teksti[kohta]))) {
    ++kohta;
  }
  return kohta;
}

bool onko_numero(char merkki) { return merkki >= '0' && merkki <= '9'; }

// The bytes of the plain form at the start of teksti, or 0 when it does not
// start with one. The stream takes an "e" after the digits even when no
// digits follow it, and then fails: such a text is not of the plain form.
std::size_t tavallisen_pituus(std::string_view teksti) {
  const std::size_t n = teksti.size();
  std::size_t i = 0;
  auto numerot = [&]() {
    const std::size_t alku = i;
    while (i < n && onko_numero(teksti[i])) ++i;
    return i != alku;
  };
  if (i < n && teksti[i] == '-') ++i;
  bool mantissa = numerot();
  if (i < n && teksti[i] == '.') {
    ++i;
    mantissa = numerot() || mantissa;
  }
  if (!mantissa) return 0;
  if (i < n && (teksti[i] == 'e' || teksti[i] == 'E')) {
    ++i;
    if (i < n && (teksti[i] == '+' || teksti[i] == '-')) ++i;
    if (!numerot()) return 0;
  }
  return i;
}

}  // namespace

bool lue_tavallinen_luku(std::string_view teksti, double& arvo, std::size_t& pituus) {
#if MUUNNOS_FROM_CHARS_DOUBLE
  pituus = tavallisen_pituus(teksti);
  if (pituus == 0) return false;
  const char* alku = teksti.data();
  const auto tulos = std::from_chars(alku, alku + pituus, arvo);
  // Out of range the stream gives values and verdicts of its own.
  return tulos.ec == std::errc() && tulos.ptr == alku + pituus && std::isfinite(arvo);
#else
  (void)teksti;
  (void)arvo;
  (void)pituus;
  return false;
#endif
}

bool lue_luku(std::string_view teksti, double& arvo, std::size_t& kaytetty) {
  const std::size_t valit = valien_pituus(teksti);
  std::size_t pituus = 0;
  if (lue_tavallinen_luku(teksti.substr(valit), arvo, pituus)) {
    kaytetty = valit + pituus;
    return true;
  }
  return lue_luku_virrasta(teksti, arvo, kaytetty);
}

bool lue_luku_virrasta(std::string_view teksti, double& arvo, std::size_t& kaytetty) {
  const std::size_t kohta = valien_pituus(teksti);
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
