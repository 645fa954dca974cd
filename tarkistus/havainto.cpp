#include "tarkistus/havainto.h"

#include <string_view>

#include "util/nakyva.h"
#include "util/utf8.h"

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

std::string muotoile_havainto(const std::string& tiedosto, const Havainto& havainto,
                              bool paatteelle) {
  const char* laji = havainto.vakavuus == Vakavuus::virhe ? "virhe" : "varoitus";
  // On a terminal the file's path, the line, and the message, which may
  // quote a part of it, are shown in caret notation, and the caret moves
  // with the characters before it.
  const std::string rivi = paatteelle ? nakyvaksi(havainto.rivi) : havainto.rivi;
  const std::size_t kohta =
      paatteelle ? nakyvaksi(std::string_view(havainto.rivi).substr(0, havainto.kohta)).size()
                 : havainto.kohta;
  std::string teksti = paatteelle ? nakyvaksi(tiedosto) : tiedosto;
  teksti += ':';
  teksti += std::to_string(havainto.rivinumero);
  teksti += ": ";
  teksti += laji;
  teksti += ": ";
  teksti += paatteelle ? nakyvaksi(havainto.viesti) : havainto.viesti;
  teksti += "\n  ";
  teksti += rivi;
  teksti += "\n  ";
  teksti += osoitinrivi(rivi, kohta);
  teksti += '\n';
  return teksti;
}

void kirjoita_havainto(std::ostream& virta, const std::string& tiedosto, const Havainto& havainto) {
  virta << muotoile_havainto(tiedosto, havainto, onko_paatteelle(virta));
}
