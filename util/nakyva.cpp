#include "util/nakyva.h"

#include <iostream>

#include "util/utf8.h"

namespace {

bool tuloste_paatteelle = false;
bool virheet_paatteelle = false;

// The value that pura_merkki() gives for a byte that starts no valid UTF-8
// character.
constexpr wchar_t kIrrallinenTavu = 0xDC00;

// A control byte that the caret notation shows; a tab is shown as itself.
bool naytetaan_hattuna(unsigned char tavu) { return (tavu < 0x20 && tavu != '\t') || tavu == 0x7F; }

bool onko_c1(wchar_t merkki) { return merkki >= 0x80 && merkki <= 0x9F; }

// The embeddings and overrides (U+202A..U+202E) and the isolates
// (U+2066..U+2069): a terminal that honours them shows the text after one
// in another order than its bytes stand.
bool onko_suuntamerkki(wchar_t merkki) {
  return (merkki >= 0x202A && merkki <= 0x202E) || (merkki >= 0x2066 && merkki <= 0x2069);
}

// arvo in numeroita upper-case hexadecimal digits.
void lisaa_heksana(std::string& tulos, unsigned arvo, int numeroita) {
  static const char numerot[] = "0123456789ABCDEF";
  for (int siirto = 4 * (numeroita - 1); siirto >= 0; siirto -= 4) {
    tulos += numerot[(arvo >> siirto) & 0xF];
  }
}

// The character of pituus bytes at the start of teksti, made visible.
void lisaa_nakyvana(std::string& tulos, std::string_view teksti, wchar_t merkki,
                    std::size_t pituus) {
  const auto tavu = static_cast<unsigned char>(teksti[0]);
  if (pituus == 1 && naytetaan_hattuna(tavu)) {
    // The letter above the control byte in the ASCII table: 0x1B is ^[, and
    // 0x7F, which has none, is ^? by the same flip of bit 6.
    tulos += '^';
    tulos += static_cast<char>(tavu ^ 0x40);
  } else if (onko_c1(merkki) || onko_suuntamerkki(merkki)) {
    tulos += "<U+";
    lisaa_heksana(tulos, static_cast<unsigned>(merkki), 4);
    tulos += '>';
  } else if (onko_c1(merkki - kIrrallinenTavu)) {
    tulos += '<';
    lisaa_heksana(tulos, tavu, 2);
    tulos += '>';
  } else {
    tulos.append(teksti.data(), pituus);
  }
}

}  // namespace

std::string nakyvaksi(std::string_view teksti) {
  std::string tulos;
  tulos.reserve(teksti.size());
  while (!teksti.empty()) {
    wchar_t merkki = 0;
    const std::size_t pituus = pura_merkki(teksti, true, merkki);
    lisaa_nakyvana(tulos, teksti, merkki, pituus);
    teksti.remove_prefix(pituus);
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

std::string ohjausmerkit_nakyviin(const std::ostream& virta, std::string_view teksti) {
  return onko_paatteelle(virta) ? nakyvaksi(teksti) : std::string(teksti);
}

std::ostream& operator<<(std::ostream& virta, Lainaus lainattava) {
  return virta << ohjausmerkit_nakyviin(virta, lainattava.teksti);
}
