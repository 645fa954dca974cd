#include "front/vuoropuhelu.h"

#include <iostream>
#include <string>

#include "front/pyynto.h"
#include "util/konsoli.h"

bool pida_vuoropuhelu(const Saantokanta& kanta) {
  const std::string kehote = "muunnos> ";
  std::string rivi;
  while (kysy(kehote, rivi)) prosessoi_muunnos(kanta, rivi);
  std::cout << std::endl;
  return !std::cout.fail();
}
