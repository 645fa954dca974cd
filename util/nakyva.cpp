#include "util/nakyva.h"

#include <iostream>

namespace {

bool tuloste_paatteelle = false;
bool virheet_paatteelle = false;

// A control byte that the caret notation shows; a tab is shown as itself.
bool naytetaan_hattuna(unsigned char tavu) { return (tavu < 0x20 && tavu != '\t') || tavu == 0x7F; }

}  // namespace

std::string nakyvaksi(std::string_view teksti) {
  std::string tulos;
  tulos.reserve(teksti.size());
  for (const char merkki : teksti) {
    const auto tavu = static_cast<unsigned char>(merkki);
    if (!naytetaan_hattuna(tavu)) {
      tulos += merkki;
      continue;
    }
    // The letter above the control byte in the ASCII table: 0x1B is ^[, and
    // 0x7F, which has none, is ^? by the same flip of bit 6.
    tulos += '^';
    tulos += static_cast<char>(tavu ^ 0x40);
  }
  return tulos;
}

void aseta_paatteet(bool tuloste, bool virheet) {
  tuloste_paatteelle = tuloste;
  virheet_paatteelle = virheet;
}

bool onko_paatteelle(const std::ostream& virta) {
  if (&virta == &std::cout) return tuloste_paatteelle;
  if (&virta == &std::cerr || &virta == &std::clog) return virheet_paatteelle;
  return false;
}

std::ostream& operator<<(std::ostream& virta, Lainaus lainattu) {
  if (onko_paatteelle(virta)) return virta << nakyvaksi(lainattu.teksti);
  return virta << lainattu.teksti;
}
