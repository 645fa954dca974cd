#include "util/desimaali.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

#if defined(MUUNNOS_FAST_FLOAT)
#include <fast_float/fast_float.h>
#elif defined(MUUNNOS_FROM_CHARS_DOUBLE)
#include <charconv>
#endif

namespace {

bool numero(char merkki) { return merkki >= '0' && merkki <= '9'; }

// Returns kohta itself when no digit stands there, which is how callers detect a missing digit
// group.
std::size_t numerot(std::string_view teksti, std::size_t kohta) {
  while (kohta < teksti.size() && numero(teksti[kohta])) ++kohta;
  return kohta;
}

// Both conversions refuse what leaves the normal range, so that they agree
// on which values they take.
bool normaali(double arvo) {
  return std::isfinite(arvo) &&
         (arvo == 0 || std::fabs(arvo) >= std::numeric_limits<double>::min());
}

// A number whose digits are all zeros, which rounds to zero without leaving
// the range.
bool nolla(std::string_view luku) {
  for (const char merkki : luku) {
    if (merkki == 'e' || merkki == 'E') break;
    if (numero(merkki) && merkki != '0') return false;
  }
  return true;
}

// A zero result is ambiguous, so the digits decide: "0.0e-99999" has only zeros before the
// exponent and passes, while "1e-400" underflows to zero but has a 1 and is refused.
bool hyvaksy(double arvo, std::string_view luku) {
  return normaali(arvo) && (arvo != 0 || nolla(luku));
}

// What the stream gathers of a number at the start of teksti.
std::size_t kerattava(std::string_view teksti) {
  std::size_t i = !teksti.empty() && (teksti[0] == '+' || teksti[0] == '-') ? 1 : 0;
  bool numeroita = false;
  bool piste = false;
  for (; i < teksti.size(); ++i) {
    if (numero(teksti[i])) {
      numeroita = true;
    } else if (teksti[i] == '.' && !piste) {
      piste = true;
    } else {
      break;
    }
  }
  // An exponent is gathered only after a digit, so ".e5" stops at length 1, whereas "1e+" is
  // gathered whole, length 3, although it is no number.
  if (!numeroita || i == teksti.size() || (teksti[i] != 'e' && teksti[i] != 'E')) return i;
  ++i;
  if (i < teksti.size() && (teksti[i] == '+' || teksti[i] == '-')) ++i;
  return numerot(teksti, i);
}

// strtod of a terminated copy; kaytetty tells how much of it was a number.
double strtod_kopiosta(std::string_view luku, std::size_t& kaytetty) {
  char puskuri[64];
  std::string pitka;
  const char* alku = puskuri;
  if (luku.size() < sizeof puskuri) {
    luku.copy(puskuri, luku.size());
    puskuri[luku.size()] = '\0';
  } else {
    pitka.assign(luku);
    alku = pitka.c_str();
  }
  const int ennen = errno;
  char* loppu = nullptr;
  const double arvo = std::strtod(alku, &loppu);
  errno = ennen;
  kaytetty = static_cast<std::size_t>(loppu - alku);
  return arvo;
}

#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
// The powers of ten that a double holds exactly.
constexpr double kTarkatKymmenpotenssit[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr std::size_t kTarkkojaDesimaaleja = std::size(kTarkatKymmenpotenssit) - 1;

// The number of the common short form at the start of teksti: an optional
// minus, digits, and an optional point with digits, no exponent, whose
// digits read as one integer make at most 2^53 with at most 22 of them after
// the point. Both that integer and the power of ten it is divided by are
// then doubles exactly, so the one division, rounded to nearest as every
// operation of the program is, is the correctly rounded value of the text,
// the value that every conversion below gives. Its length, or 0 for any
// other text, which the caller converts the long way.
std::size_t lue_lyhyt_desimaali(std::string_view teksti, double& arvo) {
  constexpr std::uint64_t kTarkkaRaja = std::uint64_t{1} << 53;
  const std::size_t n = teksti.size();
  const bool miinus = n > 0 && teksti[0] == '-';
  std::size_t i = miinus ? 1 : 0;
  const std::size_t alku = i;
  std::uint64_t kokonaisluku = 0;
  // Nineteen digits cannot overflow the integer, which is then tested.
  for (; i < n && numero(teksti[i]) && i - alku < 19; ++i) {
    kokonaisluku = kokonaisluku * 10 + static_cast<std::uint64_t>(teksti[i] - '0');
  }
  if (i == alku) return 0;
  std::size_t desimaaleja = 0;
  if (i < n && teksti[i] == '.') {
    const std::size_t desimaalit = ++i;
    for (; i < n && numero(teksti[i]) && i - alku < 20; ++i) {
      kokonaisluku = kokonaisluku * 10 + static_cast<std::uint64_t>(teksti[i] - '0');
    }
    desimaaleja = i - desimaalit;
  }
  if (i < n && (numero(teksti[i]) || teksti[i] == '.' || teksti[i] == 'e' || teksti[i] == 'E')) {
    return 0;
  }
  if (kokonaisluku > kTarkkaRaja || desimaaleja > kTarkkojaDesimaaleja) return 0;
  arvo = static_cast<double>(kokonaisluku) / kTarkatKymmenpotenssit[desimaaleja];
  if (miinus) arvo = -arvo;
  return i;
}
#endif

}  // namespace

std::size_t lue_kuin_virta(std::string_view teksti, double& arvo, bool& onnistui) {
  const std::size_t pituus = kerattava(teksti);
  std::size_t kaytetty = 0;
  // Cutting the text first keeps strtod to decimal: "0x10" is cut to "0", where the whole would be
  // read as hexadecimal 16.
  arvo = strtod_kopiosta(teksti.substr(0, pituus), kaytetty);
  // Decided before arvo is replaced below. For "1e" two bytes are gathered but strtod uses one, so
  // it fails with 0; "1e309" is used whole but is infinite, so it fails with the largest double.
  onnistui = pituus > 0 && kaytetty == pituus && std::isfinite(arvo);
  if (kaytetty != pituus) arvo = 0;
  if (std::isinf(arvo)) arvo = std::copysign(std::numeric_limits<double>::max(), arvo);
  return pituus;
}

std::size_t desimaalin_pituus(std::string_view teksti) {
  std::size_t i = teksti.empty() || teksti[0] != '-' ? 0 : 1;
  const std::size_t kokonaiset = i;
  i = numerot(teksti, i);
  bool mantissa = i != kokonaiset;
  if (i < teksti.size() && teksti[i] == '.') {
    const std::size_t desimaalit = ++i;
    i = numerot(teksti, i);
    mantissa = mantissa || i != desimaalit;
  }
  if (!mantissa) return 0;
  if (i < teksti.size() && (teksti[i] == 'e' || teksti[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < teksti.size() && (teksti[j] == '+' || teksti[j] == '-')) ++j;
    const std::size_t eksponentti = numerot(teksti, j);
    // i moves past the "e" only if exponent digits follow: "1e3km" gives 3, but "1e+" stays at 1.
    if (eksponentti != j) i = eksponentti;
  }
  return i;
}

namespace desimaali {

#if defined(MUUNNOS_FAST_FLOAT) || defined(MUUNNOS_FROM_CHARS_DOUBLE)
const bool kFromChars = true;

// fast_float's from_chars needs no rounding mode from the C library, where
// libstdc++'s asks for it (fegetround, which loads libm at start-up), and
// libc++ has no from_chars for double at all.
bool from_charsilla(std::string_view luku, double& arvo) {
  const char* loppu = luku.data() + luku.size();
#ifdef MUUNNOS_FAST_FLOAT
  const auto tulos = fast_float::from_chars(luku.data(), loppu, arvo);
#else
  const auto tulos = std::from_chars(luku.data(), loppu, arvo);
#endif
  return tulos.ec == std::errc() && tulos.ptr == loppu && hyvaksy(arvo, luku);
}
#else
const bool kFromChars = false;

bool from_charsilla(std::string_view luku, double& arvo) { return strtodilla(luku, arvo); }
#endif

bool strtodilla(std::string_view luku, double& arvo) {
  std::size_t kaytetty = 0;
  arvo = strtod_kopiosta(luku, kaytetty);
  // Text left over after the number is a failure too: "1.5x" uses 3 of 4 characters.
  return kaytetty == luku.size() && hyvaksy(arvo, luku);
}

}  // namespace desimaali

// fast_float is a header of portable C++, so the portable build takes it too.
bool muunna_desimaali(std::string_view luku, double& arvo) {
#if defined(MUUNNOS_FAST_FLOAT) || \
    (defined(MUUNNOS_FROM_CHARS_DOUBLE) && !defined(MUUNNOS_SIIRRETTAVA))
  return desimaali::from_charsilla(luku, arvo);
#else
  return desimaali::strtodilla(luku, arvo);
#endif
}

// fast_float's from_chars takes the form above and also "inf", "infinity"
// and "nan" (with a minus too), whose values hyvaksy() refuses, and nothing
// else: no leading plus or white space, no hexadecimal, and an "e" without
// exponent digits ends the number before it, as desimaalin_pituus() ends
// it. The library's from_chars and strtod take the two passes. The short
// form of nearly every factor of a database is read first without either,
// where doubles are computed in their own precision: with a wider one the
// division could round twice.
std::size_t lue_desimaali(std::string_view teksti, double& arvo) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
  if (const std::size_t lyhyen = lue_lyhyt_desimaali(teksti, arvo)) return lyhyen;
#endif
#if defined(MUUNNOS_FAST_FLOAT)
  const char* alku = teksti.data();
  const auto tulos = fast_float::from_chars(alku, alku + teksti.size(), arvo);
  if (tulos.ec != std::errc()) return 0;
  const auto pituus = static_cast<std::size_t>(tulos.ptr - alku);
  return hyvaksy(arvo, teksti.substr(0, pituus)) ? pituus : 0;
#else
  const std::size_t pituus = desimaalin_pituus(teksti);
  return pituus > 0 && muunna_desimaali(teksti.substr(0, pituus), arvo) ? pituus : 0;
#endif
}
