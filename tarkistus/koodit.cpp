/*
 * Derives each finding's severity and printed code from its enum number alone.
 */
#include "tarkistus/koodit.h"

#include <string>

Vakavuus vakavuus(Koodi koodi) {
  // Integer division drops the last two digits: 203 gives 2, a warning.
  const int sadat = static_cast<int>(koodi) / 100;
  return sadat == 1 ? Vakavuus::virhe : sadat == 2 ? Vakavuus::varoitus : Vakavuus::huomautus;
}

std::string tunnus(Koodi koodi) { return "MT" + std::to_string(static_cast<int>(koodi)); }

std::string_view vakavuuden_nimi(Vakavuus vakavuus) {
  switch (vakavuus) {
    case Vakavuus::virhe:
      return "virhe";
    case Vakavuus::varoitus:
      return "varoitus";
    case Vakavuus::huomautus:
      // Leaves the switch for the final return, which supplies this word.
      break;
  }
  return "huomautus";
}
