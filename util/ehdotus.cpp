/*
 * Ranks known names by their edit distance to a given one, and replaces six UTF-8 letters with
 * ASCII ones. lahimmat_nimet() scores the candidates with muokkausetaisyys(), sorts pointers into
 * the caller's list and copies only the chosen strings; translitteroi() works on its own. No state
 * outlives a call.
 */
#include "util/ehdotus.h"

#include <algorithm>
#include <utility>

std::size_t muokkausetaisyys(std::string_view a, std::string_view b) {
  // One row of the distance table at a time: memory in the shorter length.
  if (a.size() < b.size()) std::swap(a, b);
  std::vector<std::size_t> rivi(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) rivi[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // vino is the previous row's cell one column to the left, which the write to rivi[j - 1] has
    // already replaced. With "kmh" and "km" the row goes 0 1 2, 1 0 1, 2 1 0, 3 2 1, so the
    // distance is 1.
    std::size_t vino = rivi[0];
    rivi[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t ylla = rivi[j];
      const std::size_t vaihto = vino + (a[i - 1] == b[j - 1] ? 0 : 1);
      rivi[j] = std::min({ylla + 1, rivi[j - 1] + 1, vaihto});
      vino = ylla;
    }
  }
  return rivi[b.size()];
}

std::vector<std::string> lahimmat_nimet(std::string_view nimi,
                                        const std::vector<std::string>& nimet,
                                        std::size_t enintaan) {
  if (nimi.size() > pisin_verrattava) return {};
  std::vector<std::pair<std::size_t, const std::string*>> ehdokkaat;
  for (const std::string& ehdokas : nimet) {
    if (ehdokas == nimi) continue;
    ehdokkaat.emplace_back(muokkausetaisyys(nimi, ehdokas), &ehdokas);
  }
  const auto ennen = [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : *x.second < *y.second;
  };
  const std::size_t maara = std::min(enintaan, ehdokkaat.size());
  // The cap on maara keeps the middle iterator inside the vector; only the first maara places end
  // up ordered.
  std::partial_sort(ehdokkaat.begin(), ehdokkaat.begin() + maara, ehdokkaat.end(), ennen);
  std::vector<std::string> tulos;
  for (std::size_t i = 0; i < maara; ++i) tulos.push_back(*ehdokkaat[i].second);
  return tulos;
}

std::string translitteroi(std::string_view nimi) {
  // In UTF-8: ä C3 A4, ö C3 B6, å C3 A5, Ä C3 84, Ö C3 96, Å C3 85.
  std::string tulos;
  for (std::size_t i = 0; i < nimi.size(); ++i) {
    // A C3 that ends the text has no second byte to look at, so it is copied as it is.
    if (static_cast<unsigned char>(nimi[i]) == 0xC3 && i + 1 < nimi.size()) {
      const char korvaava = [](unsigned char toinen) {
        switch (toinen) {
          case 0xA4:
          case 0xA5:
            return 'a';
          case 0xB6:
            return 'o';
          case 0x84:
          case 0x85:
            return 'A';
          case 0x96:
            return 'O';
          default:
            return '\0';
        }
      }(static_cast<unsigned char>(nimi[i + 1]));
      if (korvaava != '\0') {
        tulos += korvaava;
        ++i;
        continue;
      }
    }
    tulos += nimi[i];
  }
  return tulos;
}
