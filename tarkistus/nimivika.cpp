#include "tarkistus/nimivika.h"

#include <cstdio>

#include "rules/saantokanta.h"
#include "tarkistus/muotoilu.h"
#include "util/ehdotus.h"

namespace {

bool onko_kirjain(char merkki) {
  return (merkki >= 'a' && merkki <= 'z') || (merkki >= 'A' && merkki <= 'Z');
}

bool onko_numero(char merkki) { return merkki >= '0' && merkki <= '9'; }

// The first byte that cannot stand where it stands in a unit name.
std::size_t vian_kohta(std::string_view nimi) {
  std::size_t i = 0;
  while (i < nimi.size() && onko_kirjain(nimi[i])) ++i;
  if (i == 0 || i == nimi.size()) return i;
  return nimi[i] == '2' || nimi[i] == '3' ? i + 1 : i;
}

// The bytes of the UTF-8 character at kohta; one byte where they do not
// make one.
std::size_t merkin_pituus(std::string_view teksti, std::size_t kohta) {
  const auto eka = static_cast<unsigned char>(teksti[kohta]);
  const std::size_t pituus = eka < 0xC2 ? 1 : eka < 0xE0 ? 2 : eka < 0xF0 ? 3 : eka < 0xF5 ? 4 : 1;
  if (kohta + pituus > teksti.size()) return 1;
  for (std::size_t i = 1; i < pituus; ++i) {
    if ((static_cast<unsigned char>(teksti[kohta + i]) & 0xC0) != 0x80) return 1;
  }
  return pituus;
}

// The character at kohta as the message names it: itself between
// apostrophes, or the byte in hexadecimal where it is no UTF-8 character.
std::string merkin_nimi(std::string_view nimi, std::size_t kohta) {
  const auto tavu = static_cast<unsigned char>(nimi[kohta]);
  const std::size_t pituus = merkin_pituus(nimi, kohta);
  if (tavu >= 0x80 && pituus == 1) {
    char teksti[16];
    std::snprintf(teksti, sizeof teksti, "tavu 0x%02X", tavu);
    return teksti;
  }
  return "merkki " + lainattu(nimi.substr(kohta, pituus));
}

const char* genetiivi(Nimenrooli rooli) {
  switch (rooli) {
    case Nimenrooli::tulos:
      return "tulosyksikön ";
    case Nimenrooli::lahto:
      return "lähtöyksikön ";
    case Nimenrooli::komentorivi:
      break;
  }
  return "yksikön ";
}

const char* nominatiivi(Nimenrooli rooli) {
  switch (rooli) {
    case Nimenrooli::tulos:
      return "tulosyksikkö ";
    case Nimenrooli::lahto:
      return "lähtöyksikkö ";
    case Nimenrooli::komentorivi:
      break;
  }
  return "";
}

}  // namespace

Nimivika selita_nimi(Nimenrooli rooli, std::string_view nimi) {
  const std::size_t kohta = vian_kohta(nimi);
  const char merkki = nimi[kohta];
  if (onko_kirjain(merkki) || onko_numero(merkki)) {
    return {kohta, nominatiivi(rooli) + lainattu(nimi) +
                       " ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3"};
  }
  std::string viesti = genetiivi(rooli) + lainattu(nimi) + " " + merkin_nimi(nimi, kohta) +
                       " ei ole kirjain a–z tai A–Z";
  const std::string ehdotus = translitteroi(nimi);
  if (ehdotus != nimi && Saantokanta::onko_yksikko(ehdotus)) {
    viesti += "; tarkoititko " + lainattu(ehdotus) + "?";
  }
  return {kohta, viesti};
}
