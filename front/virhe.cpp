#include "front/virhe.h"

#include <iostream>

const std::string ERR = "Virhe: ";

namespace {

// Made before main(), after ERR, so that writing it allocates nothing.
const std::string kMuistivirhe = ERR + "muisti ei riitä\n";

}  // namespace

void kirjoita_virheisiin(std::string_view teksti) {
  // One write() of the stream's buffer: a single insertion of the whole
  // text, and a flush.
  std::cerr.write(teksti.data(), static_cast<std::streamsize>(teksti.size()));
  std::cerr.flush();
}

void ilmoita_virhe(std::string_view viesti) {
  std::string rivi;
  rivi.reserve(ERR.size() + viesti.size() + 1);
  rivi += ERR;
  rivi += viesti;
  rivi += '\n';
  kirjoita_virheisiin(rivi);
}

void ilmoita_muistivirhe() { kirjoita_virheisiin(kMuistivirhe); }
