#include "front/lataus.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "front/virhe.h"
#include "util/nakyva.h"
#include "util/teksti.h"

namespace {

bool onko_kommentti(std::string_view rivi) {
  return rivi.size() >= 2 && rivi.compare(0, 2, "//") == 0;
}

void ilmoita_avausvirhe() { std::cerr << ERR << "tietokannan avaaminen epäonnistui" << std::endl; }

}  // namespace

bool lue_saantorivit(const char* polku, const Rivinkasittelija& kasittele, std::size_t& riveja) {
  riveja = 0;
  std::ifstream tiedosto(polku);
  if (!tiedosto) {
    ilmoita_avausvirhe();
    return false;
  }
  std::string rivi;
  // The trimmed line is copied into one string kept for the whole file, so a
  // line longer than the short-string buffer does not cost an allocation.
  std::string siistitty;
  while (std::getline(tiedosto, rivi)) {
    ++riveja;
    const std::string_view rajattu = karsi_valit(rivi);
    if (rajattu.empty() || onko_kommentti(rajattu)) continue;
    siistitty.assign(rajattu);
    kasittele(riveja, rivi, siistitty);
  }
  // A file that opens but cannot be read, such as a directory, must not pass
  // for an empty or cut-short database.
  if (tiedosto.bad()) {
    ilmoita_avausvirhe();
    return false;
  }
  return true;
}

bool lue_kanta(Saantokanta& kanta, const char* polku) {
  std::size_t riveja = 0;
  return lue_saantorivit(
      polku,
      [&kanta](std::size_t, const std::string& rivi, const std::string& siistitty) {
        if (!kanta.jasentele_saanto(siistitty)) {
          std::cerr << ERR << "tietokannassa virheellinen rivi '" << lainaus(rivi) << "'"
                    << std::endl;
        }
      },
      riveja);
}
