#include "opastus/vihje.h"

#include "opastus/neuvonta.h"

// The dispatcher: a line that is no request goes to the hints of its form,
// a request whose units do not convert to those of its names; each first
// to the reading of the line the way people write a request, so that a
// line with a connecting word, an inflected name or a name in the wrong
// case is answered by the request meant.
Neuvo neuvo(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto) {
  if (!pyynto.jasennelty) return opastus::muodon_vika(kanta, rivi, pyynto);
  const opastus::Pyynto osat{std::string(pyynto.luku.rivista(rivi)), pyynto.lahto, pyynto.tulos};
  if (!pyynto.ei_reittia && opastus::vastaa(kanta, osat.rivi())) return {};
  Neuvo luettu;
  if (opastus::tulkittu_neuvo(kanta, opastus::sanoiksi(rivi), luettu)) return luettu;
  return opastus::reitin_neuvo(kanta, osat);
}

Neuvo neuvo(const Saantokanta& kanta, std::string_view rivi) {
  return neuvo(kanta, rivi, jasentele_pyynto(rivi));
}

std::string vihje(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto) {
  return neuvo(kanta, rivi, pyynto).teksti;
}
