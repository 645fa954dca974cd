#include "tarkistus/odottavat.h"

#include <algorithm>

namespace {

// A record is the line number and the text's length as two std::size_t
// values, then the text. The file is written and read through its
// descriptor, with no buffer between, so a record reported written is in
// the file.
bool kirjoita_tietue(Liitanta& liitanta, int tiedosto, std::size_t rivinumero,
                     const std::string& teksti) {
  const std::size_t otsake[2] = {rivinumero, teksti.size()};
  std::string tietue(reinterpret_cast<const char*>(otsake), sizeof otsake);
  tietue += teksti;
  return kirjoita_kaikki(liitanta, tiedosto, tietue.data(), tietue.size());
}

// A length beyond suurin, the longest text written, is no record of ours:
// the file has been written by someone else or read out of step, and that
// is a read error, not a string to make.
bool lue_tietue(Liitanta& liitanta, int tiedosto, std::size_t suurin, std::size_t& rivinumero,
                std::string& teksti) {
  std::size_t otsake[2];
  if (!lue_taysin(liitanta, tiedosto, reinterpret_cast<char*>(otsake), sizeof otsake)) {
    return false;
  }
  if (otsake[1] > suurin) return false;
  rivinumero = otsake[0];
  teksti.resize(otsake[1]);
  return teksti.empty() || lue_taysin(liitanta, tiedosto, &teksti[0], teksti.size());
}

}  // namespace

Odottavat::~Odottavat() {
  if (tiedosto >= 0) liitanta.sulje(tiedosto);
}

void Odottavat::lisaa(std::size_t rivinumero, std::string teksti) {
  if (tiedosto_kaytossa && kirjoita(rivinumero, teksti)) return;
  tavuja += teksti.size();
  muistissa.emplace_back(rivinumero, std::move(teksti));
  if (!tiedosto_kaytossa && tiedosto < 0 && tavuja > muistiin) siirra_tiedostoon();
}

// Moves what memory holds to a new temporary file, as far as it can be
// written, and sends the rest there.
void Odottavat::siirra_tiedostoon() {
  tiedosto = liitanta.avaa_valiaikainen();
  if (tiedosto < 0) return;
  tiedosto_kaytossa = true;
  std::size_t siirretty = 0;
  while (siirretty < muistissa.size() &&
         kirjoita(muistissa[siirretty].first, muistissa[siirretty].second)) {
    ++siirretty;
  }
  muistissa.erase(muistissa.begin(), muistissa.begin() + static_cast<std::ptrdiff_t>(siirretty));
  if (muistissa.empty()) muistissa.shrink_to_fit();
}

// On a failure the file keeps the records written before it, and the rest
// stay in memory.
bool Odottavat::kirjoita(std::size_t rivinumero, const std::string& teksti) {
  if (kirjoita_tietue(liitanta, tiedosto, rivinumero, teksti)) {
    ++tiedostossa;
    pisin = std::max(pisin, teksti.size());
    return true;
  }
  tiedosto_kaytossa = false;
  return false;
}

bool Odottavat::alusta_luku() {
  luettu_tiedostosta = luettu_muistista = 0;
  if (tiedosto < 0 || tiedostossa == 0) return true;
  virhe = liitanta.siirry(tiedosto, 0) != 0;
  return !virhe;
}

bool Odottavat::seuraava(std::size_t& rivinumero, std::string& teksti) {
  if (virhe) return false;
  if (luettu_tiedostosta < tiedostossa) {
    virhe = !lue_tietue(liitanta, tiedosto, pisin, rivinumero, teksti);
    ++luettu_tiedostosta;
    return !virhe;
  }
  if (luettu_muistista == muistissa.size()) return false;
  rivinumero = muistissa[luettu_muistista].first;
  teksti = std::move(muistissa[luettu_muistista].second);
  ++luettu_muistista;
  return true;
}
