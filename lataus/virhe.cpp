#include "lataus/virhe.h"

#include <iostream>
#include <string>

#include "util/nakyva.h"

// Seven bytes fit in the short-string buffer of every standard library, so
// this global allocates nothing before main() runs.
const std::string ERR = "Virhe: ";

namespace {

// A constant of its own, not ERR joined at start-up, so that nothing is
// allocated before main() and writing it allocates nothing either.
constexpr char kMuistivirhe[] = "Virhe: muisti ei riitä\n";

bool virheita_kadonnut = false;

// A quoted line up to this long goes into its error line, written in one
// piece.
constexpr std::size_t kKopioitavaLainaus = std::size_t{1} << 16;

}  // namespace

void kirjoita_virheisiin(std::string_view teksti) {
  // One write() of the stream's buffer: a single insertion of the whole
  // text, and a flush.
  std::cerr.write(teksti.data(), static_cast<std::streamsize>(teksti.size()));
  std::cerr.flush();
  // The line is lost, which the run's exit status tells at its end. The
  // stream is made good again, so that the next line is tried and standard
  // error still flushes standard output before it.
  if (!std::cerr) {
    virheita_kadonnut = true;
    std::cerr.clear();
  }
}

namespace {

// ERR and viesti, with room for lisaa bytes more.
std::string virherivin_alku(std::string_view viesti, std::size_t lisaa) {
  std::string rivi;
  rivi.reserve(ERR.size() + viesti.size() + lisaa);
  rivi += ERR;
  rivi += viesti;
  return rivi;
}

}  // namespace

void ilmoita_virhe(std::string_view viesti) {
  std::string rivi = virherivin_alku(viesti, 1);
  rivi += '\n';
  kirjoita_virheisiin(rivi);
}

void ilmoita_rivivirhe(std::string_view viesti, std::string_view rivi) {
  const bool paatteelle = onko_paatteelle(std::cerr);
  const std::string nakyva = paatteelle ? nakyvaksi(rivi) : std::string();
  const std::string_view lainattava = paatteelle ? std::string_view(nakyva) : rivi;
  const bool kokonaan = lainattava.size() <= kKopioitavaLainaus;
  std::string teksti = virherivin_alku(viesti, 4 + (kokonaan ? lainattava.size() : 0));
  teksti += " '";
  if (kokonaan) {
    teksti += lainattava;
    teksti += "'\n";
    kirjoita_virheisiin(teksti);
    return;
  }
  // Written in three pieces, the line from where it stands: a copy of it
  // would cost its length once more. No write of a line this long is kept
  // whole by a pipe anyway.
  kirjoita_virheisiin(teksti);
  kirjoita_virheisiin(lainattava);
  kirjoita_virheisiin("'\n");
}

void ilmoita_muistivirhe() { kirjoita_virheisiin(kMuistivirhe); }

bool onko_virherivi_kadonnut() { return virheita_kadonnut; }
