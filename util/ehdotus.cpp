/*
 * Ranks known names by their edit distance from a typed one and picks the single name it most
 * likely stands for. The typed name first goes through translitteroi(); each candidate then gets a
 * four-part key, and a partial sort brings the nearest to the front. tarkoitettu_nimi() takes the
 * head of that ranking and accepts it within a limit that grows with the name's length. Lengths
 * and distances are counted in bytes, and nothing is kept between calls.
 */
#include "util/ehdotus.h"

#include <algorithm>
#include <tuple>
#include <utility>

std::size_t muokkausetaisyys(std::string_view a, std::string_view b) {
  // One row of the distance table at a time: memory in the shorter length.
  if (a.size() < b.size()) std::swap(a, b);
  std::vector<std::size_t> rivi(b.size() + 1);
  // Row 0: turning an empty prefix of a into the first j bytes of b takes j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) rivi[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // vino holds the previous row's value at j - 1, which the write to rivi[j - 1] has already
    // replaced. For "ab" and "ba" the row goes 0 1 2, then 1 1 1, then 2 1 2: distance 2.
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

namespace {

// Bytes outside A-Z pass through, so UTF-8 sequences stay whole whatever the locale.
char pieneksi(char merkki) { return merkki >= 'A' && merkki <= 'Z' ? merkki - 'A' + 'a' : merkki; }

std::string pienin(std::string_view teksti) {
  std::string tulos(teksti);
  for (char& merkki : tulos) merkki = pieneksi(merkki);
  return tulos;
}

// The order of lahimmat_nimet(): smaller is nearer.
struct Lahe {
  // false sorts before true, so a name that differs in case alone comes first whatever its
  // distance.
  bool eri_sana;
  std::size_t etaisyys;
  std::size_t ilman_kokoa;
  // Points into the caller's nimet, which must outlive the key; operator< compares the text, not
  // the address.
  const std::string* nimi;
  bool operator<(const Lahe& toinen) const {
    return std::tie(eri_sana, etaisyys, ilman_kokoa, *nimi) <
           std::tie(toinen.eri_sana, toinen.etaisyys, toinen.ilman_kokoa, *toinen.nimi);
  }
};

}  // namespace

bool sama_kirjainkoosta_viis(std::string_view a, std::string_view b) {
  return a.size() == b.size() && pienin(a) == pienin(b);
}

std::vector<std::string> lahimmat_nimet(std::string_view nimi,
                                        const std::vector<std::string>& nimet,
                                        std::size_t enintaan) {
  if (nimi.size() > pisin_verrattava) return {};
  const std::string kirjaimin = translitteroi(nimi);
  const std::string pienin_nimi = pienin(kirjaimin);
  std::vector<Lahe> ehdokkaat;
  for (const std::string& ehdokas : nimet) {
    // Compared with nimi as typed: for kilometriä the candidate kilometri stays, at distance 0.
    if (ehdokas == nimi) continue;
    ehdokkaat.push_back({!sama_kirjainkoosta_viis(kirjaimin, ehdokas),
                         muokkausetaisyys(kirjaimin, ehdokas),
                         muokkausetaisyys(pienin_nimi, pienin(ehdokas)), &ehdokas});
  }
  // Without this cap the middle iterator of partial_sort() would pass the end when enintaan
  // exceeds the candidates.
  const std::size_t maara = std::min(enintaan, ehdokkaat.size());
  std::partial_sort(ehdokkaat.begin(), ehdokkaat.begin() + maara, ehdokkaat.end());
  std::vector<std::string> tulos;
  for (std::size_t i = 0; i < maara; ++i) tulos.push_back(*ehdokkaat[i].nimi);
  return tulos;
}

std::string tarkoitettu_nimi(std::string_view nimi, const std::vector<std::string>& nimet) {
  const std::string kirjaimin = translitteroi(nimi);
  if (kirjaimin == nimi) return "";
  // The division below rounds down: sylä becomes syla, 4 / 3 = 1, and syli is one edit away; kä
  // becomes ka, 2 / 3 = 0, so nothing but a match ignoring case would do.
  const std::vector<std::string> lahin = lahimmat_nimet(nimi, nimet, 1);
  // Letter case costs nothing here: KYYNÄRÄ is kyynara.
  if (lahin.empty() ||
      muokkausetaisyys(pienin(kirjaimin), pienin(lahin[0])) > kirjaimin.size() / 3) {
    return "";
  }
  return lahin[0];
}

std::string translitteroi(std::string_view nimi) {
  // In UTF-8: ä C3 A4, ö C3 B6, å C3 A5, Ä C3 84, Ö C3 96, Å C3 85.
  std::string tulos;
  for (std::size_t i = 0; i < nimi.size(); ++i) {
    // The cast matters where char is signed: 0xC3 would then be negative and never match.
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
      // '\0' stands for no replacement: the 0xC3 is then copied below and the next round handles
      // the byte after it.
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
