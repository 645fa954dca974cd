/*
 * Picks the unit names that resemble a mistyped one. A request runs from ehdotukset() through
 * ehdokasnimet(), which narrows the rule base to units that can be paired with the other unit, to
 * lahimmat_nimet(), which writes ä, ö and å as plain letters, prices each candidate by a weighted
 * edit distance, drops those beyond a bound set by the lengths and ranks the rest.
 * tarkoitettu_nimi() and kokoero_ilman_reittia() take the best name of that ranking and test it
 * further. The functions share no state, and the names returned are copies, so a temporary list
 * may be passed in.
 */
#include "opastus/ehdotus.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "util/teksti.h"

std::size_t muokkausetaisyys(std::string_view a, std::string_view b) {
  // One row of the distance table at a time: memory in the shorter length.
  if (a.size() < b.size()) std::swap(a, b);
  std::vector<std::size_t> rivi(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) rivi[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // rivi[j] holds the row above until it is written, so vino carries the diagonal cell, which
    // the previous step has already overwritten.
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

// The order of lahimmat_nimet(): smaller is nearer.
struct Lahe {
  // false sorts before true, so a name that differs only in case leads even at a higher cost: for
  // "ABC", "abc" costs 3 and "ABCD" 2, yet "abc" comes first.
  bool eri_sana;
  std::size_t hinta;
  std::size_t ilman_kokoa;
  // Points into the caller's list, which must stay unchanged while the candidates are ranked.
  const std::string* nimi;
  bool operator<(const Lahe& toinen) const {
    return std::tie(eri_sana, hinta, ilman_kokoa, *nimi) <
           std::tie(toinen.eri_sana, toinen.hinta, toinen.ilman_kokoa, *toinen.nimi);
  }
};

// The cost between a and b, a already with a and o for its letters.
std::size_t hinta(std::string_view a, std::string_view b) {
  std::vector<std::size_t> rivi(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) rivi[j] = 2 * j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t vino = rivi[0];
    rivi[0] = 2 * i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t ylla = rivi[j];
      const char x = a[i - 1];
      const char y = b[j - 1];
      // Costs are doubled against muokkausetaisyys() so that a change of case can count as half a
      // substitution: "KB" to "kB" is 1, "KB" to "EB" is 2.
      const std::size_t vaihto = x == y ? 0 : pieneksi(x) == pieneksi(y) ? 1 : 2;
      rivi[j] = std::min({ylla + 2, rivi[j - 1] + 2, vino + vaihto});
      vino = ylla;
    }
  }
  return rivi[b.size()];
}

// kirjaimin is already transliterated, so a typed ä adds one to the length, not its two bytes. The
// division rounds down: "a" and "b" get (1 + 1 + 3) * 2 / 6 = 1, less than the 2 of a
// substitution.
bool lahella(std::string_view kirjaimin, std::string_view ehdokas, std::size_t hinnalla) {
  return hinnalla <= (kirjaimin.size() + ehdokas.size() + 3) * 2 / 6;
}

}  // namespace

bool sama_kirjainkoosta_viis(std::string_view a, std::string_view b) {
  return a.size() == b.size() && pienin_kirjaimin(a) == pienin_kirjaimin(b);
}

std::size_t ehdotuksen_hinta(std::string_view a, std::string_view b) {
  return hinta(translitteroi(a), b);
}

bool onko_lahella(std::string_view nimi, std::string_view ehdokas) {
  const std::string kirjaimin = translitteroi(nimi);
  return lahella(kirjaimin, ehdokas, hinta(kirjaimin, ehdokas));
}

std::vector<std::string> lahimmat_nimet(std::string_view nimi,
                                        const std::vector<std::string>& nimet,
                                        std::size_t enintaan) {
  // Counts the bytes as typed, before transliteration, so ä takes two of them here.
  if (nimi.size() > pisin_verrattava) return {};
  const std::string kirjaimin = translitteroi(nimi);
  const std::string pieni_nimi = pienin_kirjaimin(kirjaimin);
  std::vector<Lahe> ehdokkaat;
  for (const std::string& ehdokas : nimet) {
    // Compared with the name as typed, not with kirjaimin: for "kyynärä" a unit kyynara stays a
    // candidate, at cost 0.
    if (ehdokas == nimi) continue;
    const std::size_t h = hinta(kirjaimin, ehdokas);
    if (!lahella(kirjaimin, ehdokas, h)) continue;
    ehdokkaat.push_back({!sama_kirjainkoosta_viis(kirjaimin, ehdokas), h,
                         muokkausetaisyys(pieni_nimi, pienin_kirjaimin(ehdokas)), &ehdokas});
  }
  const std::size_t maara = std::min(enintaan, ehdokkaat.size());
  // Only the first maara places are put in order; the rest are left in no particular order and are
  // not read.
  std::partial_sort(ehdokkaat.begin(), ehdokkaat.begin() + maara, ehdokkaat.end());
  std::vector<std::string> tulos;
  for (std::size_t i = 0; i < maara; ++i) tulos.push_back(*ehdokkaat[i].nimi);
  return tulos;
}

std::vector<std::string> reitilliset_nimet(const Saantokanta& kanta, const std::string* toinen) {
  if (toinen == nullptr || !kanta.onko_kannassa(*toinen)) return kanta.hae_nimet_alkaen("");
  std::vector<std::string> yhteydessa = kanta.saavutettavat(*toinen);
  // saavutettavat() is in byte order and leaves toinen out.
  yhteydessa.insert(std::lower_bound(yhteydessa.begin(), yhteydessa.end(), *toinen), *toinen);
  return yhteydessa;
}

std::vector<std::string> ehdokasnimet(const Saantokanta& kanta, std::string_view nimi,
                                      const std::string* toinen) {
  std::vector<std::string> yhteydessa = reitilliset_nimet(kanta, toinen);
  // Without a known other unit the list already holds every unit, so there is nothing to add.
  if (toinen == nullptr || !kanta.onko_kannassa(*toinen)) return yhteydessa;
  for (const std::string& muu : kanta.hae_nimet_alkaen("")) {
    if (sama_kirjainkoosta_viis(muu, nimi)) yhteydessa.push_back(muu);
  }
  // The appended names are out of order and may repeat a reachable unit. unique() drops only
  // adjacent duplicates, so the sort has to come first.
  std::sort(yhteydessa.begin(), yhteydessa.end());
  yhteydessa.erase(std::unique(yhteydessa.begin(), yhteydessa.end()), yhteydessa.end());
  return yhteydessa;
}

std::vector<std::string> ehdotukset(const Saantokanta& kanta, std::string_view nimi,
                                    const std::string* toinen) {
  return lahimmat_nimet(nimi, ehdokasnimet(kanta, nimi, toinen));
}

std::string kokoero_ilman_reittia(const Saantokanta& kanta, std::string_view nimi,
                                  const std::string* toinen) {
  if (toinen == nullptr || !kanta.onko_kannassa(*toinen)) return "";
  // At most one round: a near name that differs only in case ranks first, so one name is asked
  // for.
  for (const std::string& ehdokas : lahimmat_nimet(nimi, kanta.hae_nimet_alkaen(""), 1)) {
    if (!sama_kirjainkoosta_viis(nimi, ehdokas)) continue;
    const std::vector<std::string> saavutettavat = kanta.saavutettavat(*toinen);
    // saavutettavat() leaves toinen out, so it is compared separately; otherwise "KG" beside kg
    // would be told to have no route.
    const bool reitti = ehdokas == *toinen || std::find(saavutettavat.begin(), saavutettavat.end(),
                                                         ehdokas) != saavutettavat.end();
    if (!reitti) return ehdokas;
  }
  return "";
}

std::string tarkoitettu_nimi(std::string_view nimi, const std::vector<std::string>& nimet) {
  const std::string kirjaimin = translitteroi(nimi);
  if (kirjaimin == nimi) return "";
  const std::vector<std::string> lahin = lahimmat_nimet(nimi, nimet, 1);
  // Stricter than the bound: at most a third of the name's length in edits,
  // letter case aside (KYYNÄRÄ is kyynara, kä is not a).
  if (lahin.empty() || muokkausetaisyys(pienin_kirjaimin(kirjaimin), pienin_kirjaimin(lahin[0])) >
                           kirjaimin.size() / 3) {
    return "";
  }
  return lahin[0];
}

std::string translitteroi(std::string_view nimi) {
  // In UTF-8: ä C3 A4, ö C3 B6, å C3 A5, Ä C3 84, Ö C3 96, Å C3 85.
  std::string tulos;
  for (std::size_t i = 0; i < nimi.size(); ++i) {
    // A 0xC3 that ends the text has no second byte to read and is copied as it is.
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
        // Steps over the second byte, which would otherwise be left in the result after the plain
        // letter.
        ++i;
        continue;
      }
    }
    tulos += nimi[i];
  }
  return tulos;
}
