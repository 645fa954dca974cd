#include "tarkistus/muotoilu.h"

#include <charconv>

std::string muotoile_luku(double x) {
  char puskuri[64];
  const auto tulos = std::to_chars(puskuri, puskuri + sizeof puskuri, x);
  return std::string(puskuri, tulos.ptr);
}

std::string muotoile_saanto(const std::string& lahto, const std::string& tulos, double kerroin,
                            double lisays) {
  std::string teksti = tulos + " = " + muotoile_luku(kerroin) + " * " + lahto;
  // Written as the user would write it, so that the text can be pasted into
  // a database as it is.
  if (lisays > 0) teksti += " + " + muotoile_luku(lisays);
  if (lisays < 0) teksti += " - " + muotoile_luku(-lisays);
  return teksti;
}

std::string muotoile_maara(std::size_t maara, const char* yksi, const char* monta) {
  return std::to_string(maara) + " " + (maara == 1 ? yksi : monta);
}
