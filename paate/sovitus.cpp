/*
 * Counts the screen rows above the cursor at a given width, asks the terminal for the cursor's
 * row, and builds the escape sequence that returns to the prompt and clears from there down. The
 * terminal's answer arrives among typed keys in the reader's queue, so it is cut out and the other
 * bytes stay in order. Given both numbers, the move can tell whether the prompt's start has
 * scrolled off the top.
 */
#include "paate/sovitus.h"

#include "paate/ruutu.h"

std::size_t riveja_kohdistimen_ylla(const std::vector<std::size_t>& sarakkeet, std::size_t leveys) {
  std::size_t riveja = 0;
  std::size_t sarake = 0;
  for (const std::size_t merkin_sarakkeet : sarakkeet) {
    // A wide character that does not fit moves whole to the next row: widths 1, 1, 2 at leveys 3
    // give 1.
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

// The length of an answer to where the cursor is at the start of jakso, the
// bytes after its ESC ("[row;columnR"), setting rivi; 0 where no whole
// answer is there.
std::size_t vastauksen_pituus(std::string_view jakso, unsigned& rivi) {
  if (jakso.empty() || jakso[0] != '[') return 0;
  std::size_t kohta = 1;
  unsigned luettu = 0;
  // Five digits at most keep luettu from overflowing; a sixth fails the test for ';'.
  while (kohta < jakso.size() && onko_numero(jakso[kohta]) && kohta - 1 < 5) {
    luettu = luettu * 10 + static_cast<unsigned>(jakso[kohta++] - '0');
  }
  if (kohta == 1 || kohta >= jakso.size() || jakso[kohta++] != ';') return 0;
  const std::size_t sarakkeen_alku = kohta;
  while (kohta < jakso.size() && onko_numero(jakso[kohta]) && kohta - sarakkeen_alku < 5) {
    ++kohta;
  }
  if (kohta == sarakkeen_alku || kohta >= jakso.size() || jakso[kohta++] != 'R') return 0;
  rivi = luettu;
  return kohta;
}

}  // namespace

bool ota_kohdistimen_paikka(std::string& jono, unsigned& rivi) {
  for (std::size_t alku = jono.find('\x1b'); alku != std::string::npos;
       alku = jono.find('\x1b', alku + 1)) {
    const std::size_t pituus = vastauksen_pituus(std::string_view(jono).substr(alku + 1), rivi);
    if (pituus > 0) {
      // pituus leaves out the ESC, hence one more.
      jono.erase(alku, pituus + 1);
      return true;
    }
  }
  return false;
}

bool onko_kohdistimen_paikka(std::string_view jakso) {
  unsigned rivi = 0;
  return vastauksen_pituus(jakso, rivi) == jakso.size();
}

std::string siirto_kehotteen_alkuun(std::size_t riveja_ylla, std::size_t riveja_alla,
                                    int kohdistimen_rivi) {
  const std::size_t muut_rivit = riveja_ylla + riveja_alla;
  const bool piilossa =
      kohdistimen_rivi >= 0 && (static_cast<std::size_t>(kohdistimen_rivi) < riveja_ylla ||
                                (kohdistimen_rivi == 0 && muut_rivit > 0));
  // With 4 rows above, 1 below and the cursor on row 2, the climb stops at 2 and the screen
  // scrolls up 5 rows.
  const std::size_t nousu = piilossa ? static_cast<std::size_t>(kohdistimen_rivi) : riveja_ylla;
  std::string siirto = "\r";
  if (nousu > 0) siirto += "\x1b[" + std::to_string(nousu) + "A";
  // The row itself, then from the row below to the end, the cursor kept.
  siirto += "\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8";
  if (piilossa) siirto += "\x1b[" + std::to_string(muut_rivit) + "S";
  return siirto;
}
