#include "tarkistus/muotoilu.h"

#include <charconv>
#include <cstdio>

#include "util/luku.h"
#include "util/teksti.h"

namespace {

std::string yleismuoto(double x, int tarkkuus) {
  char puskuri[64];
  const auto tulos =
      std::to_chars(puskuri, puskuri + sizeof puskuri, x, std::chars_format::general, tarkkuus);
  return std::string(puskuri, tulos.ptr);
}

// The sign and the number after it, " + a" or " - a", nothing for zero.
template <class Muotoilija>
std::string lisays_tekstina(double lisays, Muotoilija muotoile) {
  if (lisays > 0) return " + " + muotoile(lisays);
  if (lisays < 0) return " - " + muotoile(-lisays);
  return "";
}

}  // namespace

std::string muotoile_luku(double x) {
  char puskuri[64];
  const auto tulos = std::to_chars(puskuri, puskuri + sizeof puskuri, x);
  return std::string(puskuri, tulos.ptr);
}

std::string muotoile_luettava(double x, double verrokki) {
  // Seventeen significant digits tell any two doubles apart.
  for (int tarkkuus = 6; tarkkuus < 17; ++tarkkuus) {
    std::string teksti = yleismuoto(x, tarkkuus);
    if (x == verrokki || teksti != yleismuoto(verrokki, tarkkuus)) return teksti;
  }
  return yleismuoto(x, 17);
}

std::string arvona(double arvo) {
  char teksti[kLuvunPituus];
  return std::string(teksti, kirjoita_luku(teksti, arvo));
}

std::string muotoile_pitka(long double x) {
  char puskuri[64];
  std::snprintf(puskuri, sizeof puskuri, "%Lg", x);
  return puskuri;
}

std::string muotoile_saanto(const std::string& lahto, const std::string& tulos, double kerroin,
                            double lisays) {
  // Written as the user would write it, so that the text can be pasted into
  // a database as it is.
  return tulos + " = " + muotoile_luku(kerroin) + " * " + lahto +
         lisays_tekstina(lisays, [](double x) { return muotoile_luku(x); });
}

std::string muotoile_luettava_saanto(const std::string& lahto, const std::string& tulos,
                                     double kerroin, double lisays, double verrokkikerroin,
                                     double verrokkilisays) {
  // The addend is compared by magnitude, as it is written after its sign.
  const double verrokki = verrokkilisays < 0 ? -verrokkilisays : verrokkilisays;
  return heittomerkeissa(
      tulos + " = " + muotoile_luettava(kerroin, verrokkikerroin) + " * " + lahto +
      lisays_tekstina(lisays, [verrokki](double x) { return muotoile_luettava(x, verrokki); }));
}

std::string muotoile_maara(std::size_t maara, const char* yksi, const char* monta) {
  return std::to_string(maara) + " " + (maara == 1 ? yksi : monta);
}
