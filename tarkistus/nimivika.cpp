#include "tarkistus/nimivika.h"

#include <cstdio>

#include "rules/saantokanta.h"
#include "tarkistus/muotoilu.h"
#include "util/ehdotus.h"
#include "util/utf8.h"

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

// The character at kohta as the message names it: itself between
// apostrophes, or the byte in hexadecimal where it is no UTF-8 character.
std::string merkin_nimi(std::string_view nimi, std::size_t kohta) {
  const auto tavu = static_cast<unsigned char>(nimi[kohta]);
  wchar_t merkki = 0;
  const std::size_t pituus = pura_merkki(nimi.substr(kohta), true, merkki);
  if (tavu >= 0x80 && merkki == static_cast<wchar_t>(0xDC00 + tavu)) {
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

// The name that nimi, with a letter outside a–z and A–Z, most likely means;
// empty for none.
std::string tarkoitettu(std::string_view nimi, const std::vector<std::string>* tunnetut) {
  const std::string kirjaimin = translitteroi(nimi);
  if (tunnetut == nullptr) {
    return kirjaimin != nimi && Saantokanta::onko_yksikko(kirjaimin) ? kirjaimin : "";
  }
  return tarkoitettu_nimi(nimi, *tunnetut);
}

}  // namespace

Nimivika selita_nimi(Nimenrooli rooli, std::string_view nimi,
                     const std::vector<std::string>* tunnetut) {
  const std::size_t kohta = vian_kohta(nimi);
  const char merkki = nimi[kohta];
  if (onko_kirjain(merkki) || onko_numero(merkki)) {
    return {kohta, nominatiivi(rooli) + lainattu_nimi(nimi) +
                       " ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3"};
  }
  std::string viesti = genetiivi(rooli) + lainattu_nimi(nimi) + " " + merkin_nimi(nimi, kohta) +
                       " ei ole kirjain a–z tai A–Z";
  // A name too long to show in full gets no suggestion, which would be as
  // long.
  if (nimi.size() > kPisinNaytettavaNimi) return {kohta, viesti};
  const std::string ehdotus = tarkoitettu(nimi, tunnetut);
  if (!ehdotus.empty()) viesti += "; tarkoititko " + lainattu(ehdotus) + "?";
  return {kohta, viesti};
}
