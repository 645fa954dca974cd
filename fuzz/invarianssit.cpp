/*
 * Checks a rule base through its own lookups, compares two rule bases exactly, and aborts with a
 * report on request. The invariant walk takes each name, then each of its neighbours, and returns
 * the first breach as text, or an empty string when it finds none. It neither prints nor stops the
 * program; acting on the text is left to the caller.
 */
#include "fuzz/invarianssit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

// Written by length, so zero bytes in the input do not cut it short. Does not return.
void kaadu(const std::string& viesti, const std::string& syote) {
  std::fprintf(stderr, "RIKKO: %s\n", viesti.c_str());
  if (!syote.empty()) {
    std::fprintf(stderr, "syote (%zu tavua): ", syote.size());
    std::fwrite(syote.data(), 1, syote.size(), stderr);
    std::fputc('\n', stderr);
  }
  std::abort();
}

namespace {

bool on_aarellinen_vastasuunta(const Saantokanta& kanta, const std::string& lahto,
                               const std::string& tulos) {
  const std::optional<Saanto> vastasuunta = kanta.hae_saanto(tulos, lahto);
  return vastasuunta && std::isfinite(vastasuunta->hae_kerroin());
}

std::string saantorikko(const Saantokanta& kanta, const std::string& lahto,
                        const std::string& tulos, const Saanto& saanto) {
  const std::string kuvaus = " (" + lahto + " -> " + tulos + ")";
  const double kerroin = saanto.hae_kerroin();
  if (!Saantokanta::onko_yksikko(tulos)) return "kohde ei ole yksikko" + kuvaus;
  if (lahto == tulos) return "saanto yksikosta itseensa" + kuvaus;
  if (kerroin == 0) return "kerroin nolla" + kuvaus;
  // A factor without a finite inverse is never taken from a line; it can only
  // be the stored inverse of a finite factor near the largest double.
  if (!std::isfinite(1 / kerroin) && !on_aarellinen_vastasuunta(kanta, lahto, tulos)) {
    return "kertoimen kaanteisluku ei ole aarellinen" + kuvaus;
  }
  // Only an infinite factor passes the zero test above and still has inverse 0; it needs no
  // opposite rule. Even the largest double, about 1.8e308, has a nonzero inverse, about 5.6e-309.
  if (1 / kerroin != 0 && !kanta.hae_saanto(tulos, lahto)) return "vastasuunta puuttuu" + kuvaus;
  return "";
}

}  // namespace

std::string invarianssirikko(const Saantokanta& kanta) {
  for (const std::string& lahto : kanta.hae_nimet_alkaen("")) {
    if (!Saantokanta::onko_yksikko(lahto)) return "lahto ei ole yksikko: " + lahto;
    const auto naapurit = kanta.hae_naapurit(lahto);
    if (naapurit.empty()) return "tyhja saantokartta: " + lahto;
    for (const auto& [tulos, saanto] : naapurit) {
      std::string rikko = saantorikko(kanta, lahto, tulos, saanto);
      if (!rikko.empty()) return rikko;
    }
  }
  return "";
}

// Stricter than ==: 0.0 and -0.0 differ, while a NaN equals one with the same bits.
bool samat_bitit(double a, double b) {
  std::uint64_t x = 0;
  std::uint64_t y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// Neighbours are compared by position, so their order counts too; the size check keeps y[i] in
// range.
bool samat_saannot(const Saantokanta& a, const Saantokanta& b) {
  const std::vector<std::string> nimet = a.hae_nimet_alkaen("");
  if (nimet != b.hae_nimet_alkaen("")) return false;
  for (const std::string& nimi : nimet) {
    const auto x = a.hae_naapurit(nimi);
    const auto y = b.hae_naapurit(nimi);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i].first != y[i].first ||
          !samat_bitit(x[i].second.hae_kerroin(), y[i].second.hae_kerroin()) ||
          !samat_bitit(x[i].second.hae_lisays(), y[i].second.hae_lisays())) {
        return false;
      }
    }
  }
  return true;
}
