#include "paate/sovitus.h"

#include "paate/ruutu.h"

std::size_t riveja_kohdistimen_ylla(const std::vector<std::size_t>& sarakkeet, std::size_t leveys) {
  std::size_t riveja = 0;
  std::size_t sarake = 0;
  for (const std::size_t merkin_sarakkeet : sarakkeet) {
    if (sarake > 0 && sarake + merkin_sarakkeet > leveys) {
      ++riveja;
      sarake = 0;
    }
    sarake += merkin_sarakkeet;
    if (sarake >= leveys) {
      ++riveja;
      sarake = 0;
    }
  }
  return riveja;
}

int kysy_kohdistimen_rivi(Liitanta& liitanta, Tavulukija& lukija, int millisekunteja) {
  kirjoita_ruudulle(liitanta, "\x1b[6n");
  unsigned rivi = 0;
  while (!ota_kohdistimen_paikka(lukija.jono(), rivi)) {
    if (!lukija.lisaa(millisekunteja)) return -1;
  }
  return rivi == 0 ? -1 : static_cast<int>(rivi - 1);
}

namespace {

bool onko_numero(char merkki) { return merkki >= '0' && merkki <= '9'; }

// The length of an answer at alku of jono, setting rivi; 0 where there is
// none whole.
std::size_t vastauksen_pituus(const std::string& jono, std::size_t alku, unsigned& rivi) {
  std::size_t kohta = alku + 2;
  if (jono.compare(alku, 2, "\x1b[") != 0) return 0;
  unsigned luettu = 0;
  const std::size_t numeron_alku = kohta;
  while (kohta < jono.size() && onko_numero(jono[kohta]) && kohta - numeron_alku < 5) {
    luettu = luettu * 10 + static_cast<unsigned>(jono[kohta++] - '0');
  }
  if (kohta == numeron_alku || kohta >= jono.size() || jono[kohta++] != ';') return 0;
  const std::size_t sarakkeen_alku = kohta;
  while (kohta < jono.size() && onko_numero(jono[kohta]) && kohta - sarakkeen_alku < 5) ++kohta;
  if (kohta == sarakkeen_alku || kohta >= jono.size() || jono[kohta++] != 'R') return 0;
  rivi = luettu;
  return kohta - alku;
}

}  // namespace

bool ota_kohdistimen_paikka(std::string& jono, unsigned& rivi) {
  for (std::size_t alku = jono.find('\x1b'); alku != std::string::npos;
       alku = jono.find('\x1b', alku + 1)) {
    const std::size_t pituus = vastauksen_pituus(jono, alku, rivi);
    if (pituus > 0) {
      jono.erase(alku, pituus);
      return true;
    }
  }
  return false;
}

std::string siirto_kehotteen_alkuun(std::size_t riveja_ylla, std::size_t riveja_alla,
                                    int kohdistimen_rivi) {
  const std::size_t muut_rivit = riveja_ylla + riveja_alla;
  const bool piilossa =
      kohdistimen_rivi >= 0 && (static_cast<std::size_t>(kohdistimen_rivi) < riveja_ylla ||
                                (kohdistimen_rivi == 0 && muut_rivit > 0));
  const std::size_t nousu = piilossa ? static_cast<std::size_t>(kohdistimen_rivi) : riveja_ylla;
  std::string siirto = "\r";
  if (nousu > 0) siirto += "\x1b[" + std::to_string(nousu) + "A";
  // The row itself, then from the row below to the end, the cursor kept.
  siirto += "\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8";
  if (piilossa) siirto += "\x1b[" + std::to_string(muut_rivit) + "S";
  return siirto;
}
