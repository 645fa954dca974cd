#include "fuzz/invarianssit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

bool on_vastasuunta(const Saantokanta::Saannot& saannot, const std::string& lahto,
                    const std::string& tulos) {
  const auto kartta = saannot.find(tulos);
  return kartta != saannot.end() && kartta->second.count(lahto) == 1;
}

bool on_aarellinen_vastasuunta(const Saantokanta::Saannot& saannot, const std::string& lahto,
                               const std::string& tulos) {
  return on_vastasuunta(saannot, lahto, tulos) &&
         std::isfinite(saannot.at(tulos).at(lahto).hae_kerroin());
}

std::string saantorikko(const Saantokanta::Saannot& saannot, const std::string& lahto,
                        const std::string& tulos, const Saanto& saanto) {
  const std::string kuvaus = " (" + lahto + " -> " + tulos + ")";
  const double kerroin = saanto.hae_kerroin();
  if (!Saantokanta::onko_yksikko(tulos)) return "kohde ei ole yksikko" + kuvaus;
  if (lahto == tulos) return "saanto yksikosta itseensa" + kuvaus;
  if (kerroin == 0) return "kerroin nolla" + kuvaus;
  // A factor without a finite inverse is never taken from a line; it can only
  // be the stored inverse of a finite factor near the largest double.
  if (!std::isfinite(1 / kerroin) && !on_aarellinen_vastasuunta(saannot, lahto, tulos)) {
    return "kertoimen kaanteisluku ei ole aarellinen" + kuvaus;
  }
  if (1 / kerroin != 0 && !on_vastasuunta(saannot, lahto, tulos)) {
    return "vastasuunta puuttuu" + kuvaus;
  }
  return "";
}

}  // namespace

std::string invarianssirikko(const Saantokanta::Saannot& saannot) {
  for (const auto& [lahto, kartta] : saannot) {
    if (!Saantokanta::onko_yksikko(lahto)) return "lahto ei ole yksikko: " + lahto;
    if (kartta.empty()) return "tyhja saantokartta: " + lahto;
    for (const auto& [tulos, saanto] : kartta) {
      std::string rikko = saantorikko(saannot, lahto, tulos, saanto);
      if (!rikko.empty()) return rikko;
    }
  }
  return "";
}

bool samat_bitit(double a, double b) {
  std::uint64_t x = 0;
  std::uint64_t y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

bool samat_saannot(const Saantokanta::Saannot& a, const Saantokanta::Saannot& b) {
  auto samat_kartat = [](const Saantokanta::Saantokartta& x, const Saantokanta::Saantokartta& y) {
    if (x.size() != y.size()) return false;
    for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
      if (i->first != j->first || !samat_bitit(i->second.hae_kerroin(), j->second.hae_kerroin()) ||
          !samat_bitit(i->second.hae_lisays(), j->second.hae_lisays())) {
        return false;
      }
    }
    return true;
  };
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || !samat_kartat(i->second, j->second)) return false;
  }
  return true;
}
