/*
 * Trims, splits, shortens, quotes and lower-cases byte strings, keeping no state between calls.
 * The two-word split comes in two forms that must agree: paloittele_valeista() copies the words
 * out through paloittele_funktiolla(), while kaksi_sanaa() walks the text with ohita() and returns
 * views.
 */
#include "util/teksti.h"

#include <cctype>

#include "util/utf8.h"

std::string trim(const std::string& teksti) { return std::string(karsi_valit(teksti)); }

int paloittele_funktiolla(const std::string& teksti, int (*erotin)(int),
                          std::vector<std::string>& palat) {
  palat.clear();
  std::string::size_type kohta = 0;
  const std::string::size_type pituus = teksti.size();
  auto erottaako = [&](std::string::size_type i) {
    // isspace() is defined only for EOF and unsigned char values, so a byte from 0x80 up must not
    // arrive negative.
    return erotin(static_cast<unsigned char>(teksti[i])) != 0;
  };
  while (kohta < pituus) {
    while (kohta < pituus && erottaako(kohta)) ++kohta;
    const std::string::size_type alku = kohta;
    while (kohta < pituus && !erottaako(kohta)) ++kohta;
    // After trailing separators kohta equals alku, and no empty piece is stored: ",a," split at
    // commas gives "a" alone.
    if (kohta > alku) palat.push_back(teksti.substr(alku, kohta - alku));
  }
  return static_cast<int>(palat.size());
}

bool paloittele_valeista(std::string teksti, std::string& eka, std::string& toka) {
  std::vector<std::string> palat;
  if (paloittele_funktiolla(
          teksti, [](int c) { return std::isspace(c); }, palat) != 2) {
    return false;
  }
  eka = palat[0];
  toka = palat[1];
  return true;
}

bool kaksi_sanaa(std::string_view teksti, std::string_view& eka, std::string_view& toka) {
  const auto eka_alku = ohita(teksti, 0, true);
  const auto eka_loppu = ohita(teksti, eka_alku, false);
  const auto toka_alku = ohita(teksti, eka_loppu, true);
  const auto toka_loppu = ohita(teksti, toka_alku, false);
  if (eka_alku == eka_loppu || toka_alku == toka_loppu) return false;
  // A third word stops this walk early: in "km m s" it ends at 5, not at the size 6.
  if (ohita(teksti, toka_loppu, true) != teksti.size()) return false;
  eka = teksti.substr(eka_alku, eka_loppu - eka_alku);
  toka = teksti.substr(toka_alku, toka_loppu - toka_alku);
  return true;
}

std::string lyhennetty_nimi(std::string_view nimi) {
  if (nimi.size() <= kPisinNaytettavaNimi) return std::string(nimi);
  std::size_t pituus = kPisinNaytettavaNimi;
  while (pituus > 0 && onko_jatkotavu(nimi[pituus])) --pituus;
  return std::string(nimi.substr(0, pituus)) + "…";
}

std::string heittomerkeissa(std::string_view teksti) {
  std::string tulos = "'";
  tulos += teksti;
  tulos += '\'';
  return tulos;
}

std::string nimi_heittomerkeissa(std::string_view nimi) {
  return heittomerkeissa(lyhennetty_nimi(nimi));
}

std::string pienin_kirjaimin(std::string_view teksti) {
  std::string tulos(teksti);
  for (char& merkki : tulos) merkki = pieneksi(merkki);
  return tulos;
}
