#include "opastus/nimivika.h"

#include <cstdio>
#include <stdexcept>

#include "opastus/ehdotus.h"
#include "opastus/neuvonta.h"
#include "rules/saantorivi.h"
#include "util/teksti.h"
#include "util/utf8.h"

namespace {

bool onko_numero(char merkki) { return merkki >= '0' && merkki <= '9'; }

// The first byte that cannot stand where it stands in a unit name.
std::size_t vian_kohta(std::string_view nimi) {
  std::size_t i = 0;
  while (i < nimi.size() && onko_kirjain(nimi[i])) ++i;
  if (i == 0 || i == nimi.size()) return i;
  return nimi[i] == '2' || nimi[i] == '3' ? i + 1 : i;
}

// Characters that show nothing, or nothing a reader can tell from a blank:
// the C1 controls, the no-break and other spaces, the soft hyphen, the
// zero-width and direction marks, the word joiner and its kin, the
// variation selectors and the byte-order mark.
bool onko_nakymaton(char32_t merkki) {
  const char32_t rajat[][2] = {
      {0x80, 0xA0},     {0xAD, 0xAD},     {0x34F, 0x34F},   {0x61C, 0x61C},
      {0x115F, 0x1160}, {0x180B, 0x180E}, {0x2000, 0x200F}, {0x2028, 0x202F},
      {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},
      {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE0FFF}};
  for (const auto& raja : rajat) {
    if (merkki >= raja[0] && merkki <= raja[1]) return true;
  }
  return false;
}

// The character at kohta as the message names it: itself between
// apostrophes; by its code point where it would show as nothing or as a
// blank ("merkki U+FEFF"); or the byte in hexadecimal where it is no UTF-8
// character.
std::string merkin_nimi(std::string_view nimi, std::size_t kohta) {
  const auto tavu = static_cast<unsigned char>(nimi[kohta]);
  wchar_t merkki = 0;
  const std::size_t pituus = pura_merkki(nimi.substr(kohta), true, merkki);
  char teksti[24];
  if (onko_vieras_tavu(merkki)) {
    std::snprintf(teksti, sizeof teksti, "tavu 0x%02X", tavu);
    return teksti;
  }
  if (onko_nakymaton(static_cast<char32_t>(merkki))) {
    std::snprintf(teksti, sizeof teksti, "merkki U+%04X", static_cast<unsigned>(merkki));
    return teksti;
  }
  return "merkki " + heittomerkeissa(nimi.substr(kohta, pituus));
}

// How a message names a name of each role: before "merkki", before "ei
// ole", and where it is empty.
struct Roolisanat {
  const char* genetiivi;
  const char* nominatiivi;
  const char* tyhja;
};

Roolisanat sanat(Nimenrooli rooli) {
  switch (rooli) {
    case Nimenrooli::tulos:
      return {"tulosyksikön ", "tulosyksikkö ", "tulosyksikkö puuttuu"};
    case Nimenrooli::lahto:
      return {"lähtöyksikön ", "lähtöyksikkö ", "lähtöyksikkö puuttuu"};
    case Nimenrooli::pyynto:
      break;
  }
  return {"yksikön ", "", "yksikön nimi on tyhjä"};
}

// A sign people write in or for a name: any ASCII one, and the typeset
// ones the hints read as letters.
bool onko_merkki(std::string_view nimi, std::size_t kohta) {
  const auto tavu = static_cast<unsigned char>(nimi[kohta]);
  if (tavu < 0x80) return tavu > ' ' && tavu < 0x7F;
  return opastus::korvattava_merkki(nimi, kohta);
}

// What is wrong with the character at kohta of nimi, a non-empty name.
std::string syy(Nimenrooli rooli, std::string_view nimi, std::size_t kohta) {
  const char merkki = nimi[kohta];
  if (onko_kirjain(merkki) || onko_numero(merkki)) {
    return sanat(rooli).nominatiivi + nimi_heittomerkeissa(nimi) +
           " ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3";
  }
  const std::string alku = sanat(rooli).genetiivi + nimi_heittomerkeissa(nimi) + " ";
  // "km:ä": the Finnish ending of an abbreviation.
  if (merkki == ':' && kohta > 0) {
    return alku + "pääte " + nimi_heittomerkeissa(nimi.substr(kohta)) + " ei kuulu nimeen";
  }
  if (onko_merkki(nimi, kohta)) return alku + merkin_nimi(nimi, kohta) + " ei kuulu nimeen";
  return alku + merkin_nimi(nimi, kohta) + " ei ole kirjain a–z tai A–Z";
}

// The name that nimi most likely means; empty for none.
std::string tarkoitettu(std::string_view nimi, const Saantokanta* kanta) {
  // A name too long to show in full gets no suggestion, which would be as
  // long.
  if (nimi.size() > kPisinNaytettavaNimi) return "";
  if (kanta != nullptr) return tarkoitettu_yksikko(*kanta, nimi);
  const std::string kirjaimin = translitteroi(nimi);
  return kirjaimin != nimi && Saantokanta::onko_yksikko(kirjaimin) ? kirjaimin : "";
}

}  // namespace

Nimivika selita_nimi(Nimenrooli rooli, std::string_view nimi,
                     const Saantokanta* kanta) {
  if (nimi.empty()) return {0, sanat(rooli).tyhja, "", sanat(rooli).tyhja};
  const std::size_t kohta = vian_kohta(nimi);
  if (kohta == nimi.size()) {
    throw std::invalid_argument("selita_nimi: '" + std::string(nimi) + "' on yksikön nimi");
  }
  Nimivika vika{kohta, syy(rooli, nimi, kohta), tarkoitettu(nimi, kanta), ""};
  vika.viesti = vika.syy;
  if (!vika.ehdotus.empty()) vika.viesti += "; tarkoititko " + heittomerkeissa(vika.ehdotus) + "?";
  return vika;
}
std::string tarkoitettu_yksikko(const Saantokanta& kanta, std::string_view nimi) {
  for (const opastus::Nimitulkinta& t : opastus::nimen_tulkinnat(kanta, std::string(nimi))) {
    if (!t.syy.empty()) return t.nimi;
  }
  return tarkoitettu_nimi(nimi, kanta.hae_nimet_alkaen(""));
}
