#include "front/pyynto.h"

#include <iostream>
#include <sstream>

#include "front/virhe.h"
#include "util/teksti.h"

bool jasentele_muunnos(const std::string& rivi, double& arvo, std::string& lahto,
                       std::string& tulos) {
  std::istringstream virta(trim(rivi));
  virta >> arvo;
  if (virta.fail()) return false;
  std::string loput;
  std::getline(virta, loput);
  if (!paloittele_valeista(loput, lahto, tulos)) return false;
  return Saantokanta::onko_yksikko(lahto) && Saantokanta::onko_yksikko(tulos);
}

void prosessoi_muunnos(const Saantokanta& kanta, const std::string& rivi) {
  std::string lahto;
  std::string tulos;
  double arvo = 0;
  if (!jasentele_muunnos(rivi, arvo, lahto, tulos)) {
    std::cerr << ERR << "virheellinen muunnospyyntö '" << rivi << "'\n";
    return;
  }
  try {
    const double vastaus = kanta.muunna(lahto, tulos, arvo);
    std::cout << vastaus << std::endl;
  } catch (const Saantokanta::EEiReittia&) {
    std::cerr << ERR << "tuntematon muunnos '" << rivi << "'\n";
  }
}
