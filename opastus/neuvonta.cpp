#include "opastus/neuvonta.h"

#include <algorithm>
#include <cctype>

#include "rules/pyyntorivi.h"
#include "util/teksti.h"

namespace opastus {

// Names of the database, shortened as the names of messages are.
std::string luetteloksi(const std::vector<std::string>& nimet) {
  std::string teksti;
  for (const std::string& nimi : nimet) {
    teksti += (teksti.empty() ? "" : ", ") + lyhennetty_nimi(nimi);
  }
  return teksti;
}

std::string yhdista(const Sanat& sanat) {
  std::string rivi;
  for (const std::string& sana : sanat) rivi += (rivi.empty() ? "" : " ") + sana;
  return rivi;
}

Sanat sanoiksi(std::string_view teksti) {
  teksti = teksti.substr(0, teksti.find('\n'));
  Sanat sanat;
  for (std::size_t alku = ohita(teksti, 0, true); alku < teksti.size();) {
    const std::size_t loppu = ohita(teksti, alku, false);
    sanat.emplace_back(teksti.substr(alku, loppu - alku));
    alku = ohita(teksti, loppu, true);
  }
  return sanat;
}

bool onko_numero(char merkki) { return std::isdigit(static_cast<unsigned char>(merkki)) != 0; }

bool vain_numeroita(const std::string& sana) {
  return !sana.empty() && std::all_of(sana.begin(), sana.end(), onko_numero);
}

bool vastaa(const Saantokanta& kanta, const std::string& rivi) {
  const Muunnospyynto pyynto = jasentele_pyynto(rivi);
  if (!pyynto.jasennelty) return false;
  try {
    kanta.muunna(pyynto.lahto, pyynto.tulos, pyynto.arvo);
    return true;
  } catch (const Saantokanta::EEiReittia&) {
    return false;
  }
}

bool neuvo_jos_vastaa(const Saantokanta& kanta, const std::string& teksti,
                      const std::string& pyynto, Neuvo& neuvo, const char* verbi) {
  if (!vastaa(kanta, pyynto)) return false;
  neuvo = {teksti + verbi + heittomerkeissa(pyynto), {pyynto}};
  return true;
}

namespace {

// A request that answers, for the examples of the request's form: "5 km m"
// where the rule base converts it, otherwise the first unit with a rule and
// a unit it converts to; empty for a rule base without rules.
std::string esimerkkipyynto(const Saantokanta& kanta, const std::string& luku) {
  if (vastaa(kanta, luku + " km m")) return luku + " km m";
  for (const std::string& nimi : kanta.hae_nimet_alkaen("")) {
    for (const auto& naapuri : kanta.hae_naapurit(nimi)) {
      const std::string pyynto = luku + " " + nimi + " " + naapuri.first;
      if (vastaa(kanta, pyynto)) return pyynto;
    }
  }
  return "";
}

}  // namespace

Neuvo esimerkilla(const Saantokanta& kanta, const std::string& alku, const std::string& luku,
                  const std::string& loppu) {
  const std::string esimerkki = esimerkkipyynto(kanta, luku);
  if (esimerkki.empty()) return {alku + loppu, {}};
  return {alku + ", esim. " + heittomerkeissa(esimerkki) + loppu, {esimerkki}};
}

Neuvo muodon_neuvo(const Saantokanta& kanta, const std::string& alku, const std::string& luku) {
  return esimerkilla(kanta, alku + std::string(kMuoto), luku);
}

}  // namespace opastus
