#include "tarkistus/odottavat.h"

namespace {

// A record is the line number and the text's length as two std::size_t
// values, then the text, written in one call: the file is unbuffered, so a
// record that the call reports written is in the file.
bool kirjoita_tietue(std::FILE* tiedosto, std::size_t rivinumero, const std::string& teksti) {
  const std::size_t otsake[2] = {rivinumero, teksti.size()};
  std::string tietue(reinterpret_cast<const char*>(otsake), sizeof otsake);
  tietue += teksti;
  return std::fwrite(tietue.data(), tietue.size(), 1, tiedosto) == 1;
}

bool lue_tietue(std::FILE* tiedosto, std::size_t& rivinumero, std::string& teksti) {
  std::size_t otsake[2];
  if (std::fread(otsake, sizeof otsake, 1, tiedosto) != 1) return false;
  rivinumero = otsake[0];
  teksti.resize(otsake[1]);
  return teksti.empty() || std::fread(&teksti[0], teksti.size(), 1, tiedosto) == 1;
}

}  // namespace

Odottavat::~Odottavat() {
  if (tiedosto != nullptr) std::fclose(tiedosto);
}

void Odottavat::lisaa(std::size_t rivinumero, std::string teksti) {
  if (tiedosto_kaytossa && kirjoita(rivinumero, teksti)) return;
  tavuja += teksti.size();
  muistissa.emplace_back(rivinumero, std::move(teksti));
  if (!tiedosto_kaytossa && tiedosto == nullptr && tavuja > muistiin) siirra_tiedostoon();
}

// Moves what memory holds to a new temporary file, as far as it can be
// written, and sends the rest there.
void Odottavat::siirra_tiedostoon() {
  tiedosto = std::tmpfile();
  if (tiedosto == nullptr || std::setvbuf(tiedosto, nullptr, _IONBF, 0) != 0) return;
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
  if (kirjoita_tietue(tiedosto, rivinumero, teksti)) {
    ++tiedostossa;
    return true;
  }
  tiedosto_kaytossa = false;
  return false;
}

bool Odottavat::alusta_luku() {
  luettu_tiedostosta = luettu_muistista = 0;
  if (tiedosto == nullptr || tiedostossa == 0) return true;
  virhe = std::fseek(tiedosto, 0, SEEK_SET) != 0;
  return !virhe;
}

bool Odottavat::seuraava(std::size_t& rivinumero, std::string& teksti) {
  if (virhe) return false;
  if (luettu_tiedostosta < tiedostossa) {
    virhe = !lue_tietue(tiedosto, rivinumero, teksti);
    ++luettu_tiedostosta;
    return !virhe;
  }
  if (luettu_muistista == muistissa.size()) return false;
  rivinumero = muistissa[luettu_muistista].first;
  teksti = std::move(muistissa[luettu_muistista].second);
  ++luettu_muistista;
  return true;
}
