#include "tarkistus/havainto.h"

#include <string_view>

#include "util/nakyva.h"

namespace {

bool onko_jatkotavu(char merkki) { return (static_cast<unsigned char>(merkki) & 0xC0) == 0x80; }

}  // namespace

std::string osoitinrivi(const std::string& rivi, std::size_t kohta) {
  std::string osoitin;
  for (std::size_t i = 0; i < kohta && i < rivi.size(); ++i) {
    if (rivi[i] == '\t') {
      osoitin += '\t';
    } else if (!onko_jatkotavu(rivi[i])) {
      osoitin += ' ';
    }
  }
  // A caret past the end of the line stands right after its last byte.
  return osoitin + '^';
}

void kirjoita_havainto(std::ostream& virta, const std::string& tiedosto, const Havainto& havainto) {
  const char* laji = havainto.vakavuus == Vakavuus::virhe ? "virhe" : "varoitus";
  // On a terminal the line, and the message, which may quote a part of it,
  // are shown in caret notation, and the caret moves with the characters
  // before it.
  const bool paate = onko_paatteelle(virta);
  const std::string rivi = paate ? nakyvaksi(havainto.rivi) : havainto.rivi;
  const std::size_t kohta =
      paate ? nakyvaksi(std::string_view(havainto.rivi).substr(0, havainto.kohta)).size()
            : havainto.kohta;
  virta << tiedosto << ':' << havainto.rivinumero << ": " << laji << ": "
        << lainaus(havainto.viesti) << "\n  " << rivi << "\n  " << osoitinrivi(rivi, kohta) << '\n';
}
