/*
 * Turns a rule base into one comparable line by walking each source name and the rules stored
 * under it.
 */
#include "tests/tuki/saannot_tekstina.h"

#include <charconv>

#include "rules/saantokanta.h"

std::string luku_tekstina(double x) {
  char puskuri[64];
  // to_chars writes no terminating null, so the text ends at tulos.ptr; the shortest form of a
  // double takes at most 24 characters.
  const auto tulos = std::to_chars(puskuri, puskuri + sizeof puskuri, x);
  return std::string(puskuri, tulos.ptr);
}

std::string saannot_tekstina(const Saantokanta& kanta) {
  std::string teksti;
  for (const std::string& lahto : kanta.hae_nimet_alkaen("")) {
    for (const auto& [tulos, saanto] : kanta.hae_naapurit(lahto)) {
      if (!teksti.empty()) teksti += ", ";
      teksti += lahto + ">" + tulos + " " + luku_tekstina(saanto.hae_kerroin()) + " " +
                luku_tekstina(saanto.hae_lisays());
    }
  }
  return teksti;
}
