#include "front/vuoropuhelu.h"

#include <iostream>
#include <string>

#include "front/pyynto.h"
#include "util/rivinlukija.h"

bool pida_vuoropuhelu(const Saantokanta& kanta) {
  const std::string kehote = "muunnos> ";
  std::string rivi;
  Rivinlukija lukija(std::cin, std::cout);
  for (;;) {
    std::cout << kehote;
    if (!lukija.lue(rivi)) break;
    prosessoi_muunnos(kanta, rivi);
  }
  std::cout << std::endl;
  return !std::cout.fail();
}
