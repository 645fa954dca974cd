#include "front/vihjerivit.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

#include "util/liitanta.h"
#include "util/nakyva.h"
#include "util/teksti.h"
#include "util/utf8.h"

namespace {

constexpr std::string_view kSisennys = "  ";
constexpr std::size_t kRiveja = 2;

// The columns of a UTF-8 text: its bytes that begin a character.
std::size_t sarakkeita(std::string_view teksti) {
  return static_cast<std::size_t>(
      std::count_if(teksti.begin(), teksti.end(), [](char c) { return !onko_jatkotavu(c); }));
}

// The longest start of teksti within leveys columns, cut at a UTF-8
// character's start.
std::string_view alku_leveydella(std::string_view teksti, std::size_t leveys) {
  std::size_t pituus = 0;
  for (std::size_t sarake = 0; pituus < teksti.size(); ++pituus) {
    if (onko_jatkotavu(teksti[pituus])) continue;
    if (sarake++ == leveys) break;
  }
  return teksti.substr(0, pituus);
}

// Where to break mahtuu, the start of a text that fits a line: at its last
// blank, but before a quoted part that the blank would split ("kirjoita
// '100 C F'" is not broken inside the quotes); npos for no blank.
std::size_t katko(std::string_view mahtuu) {
  const std::size_t vali = mahtuu.rfind(' ');
  const auto lainausmerkkeja = std::count(mahtuu.begin(), mahtuu.end(), '\'');
  if (vali == std::string_view::npos || lainausmerkkeja % 2 == 0) return vali;
  const std::size_t avaus = mahtuu.rfind('\'');
  const std::size_t ennen = avaus == 0 ? std::string_view::npos : mahtuu.rfind(' ', avaus - 1);
  return ennen != std::string_view::npos && ennen > 0 && avaus < vali ? ennen : vali;
}

// teksti broken between words into lines of leveys columns; the last of
// enintaan lines ends in "…" where the text goes on.
std::vector<std::string> sanoittain(std::string_view teksti, std::size_t leveys,
                                    std::size_t enintaan) {
  std::vector<std::string> rivit;
  while (!teksti.empty()) {
    const bool viimeinen = rivit.size() + 1 == enintaan;
    if (sarakkeita(teksti) <= leveys) {
      rivit.push_back(std::string(kSisennys) + std::string(teksti));
      break;
    }
    // The last line keeps a column for the ellipsis.
    std::string_view mahtuu = alku_leveydella(teksti, viimeinen ? leveys - 1 : leveys);
    const std::size_t vali = katko(mahtuu);
    if (vali != std::string_view::npos && vali > 0) mahtuu = mahtuu.substr(0, vali);
    rivit.push_back(std::string(kSisennys) + std::string(mahtuu) + (viimeinen ? "…" : ""));
    if (viimeinen) break;
    teksti = karsi_valit(teksti.substr(mahtuu.size()));
  }
  return rivit;
}

// Where the suggestion of a hint begins: its last "kirjoita", "esim." or
// "lähimmät:" after a separator; npos for a hint without one.
std::size_t ehdotuksen_alku(std::string_view teksti) {
  std::size_t alku = std::string_view::npos;
  for (const std::string_view merkki : {"; kirjoita ", ", esim. ", "; esim. ", "; lähimmät: ",
                                        ": kirjoita "}) {
    const std::size_t kohta = teksti.rfind(merkki);
    if (kohta != std::string_view::npos && (alku == std::string_view::npos || kohta > alku)) {
      alku = kohta + 1;
    }
  }
  return alku;
}

}  // namespace

std::vector<std::string> vihjeen_rivit(std::string_view teksti, std::size_t sarakkeet) {
  const std::size_t leveys = std::max<std::size_t>(sarakkeet, 20) - kSisennys.size();
  std::vector<std::string> rivit = sanoittain(teksti, leveys, kRiveja + 1);
  if (rivit.size() <= kRiveja) return rivit;
  // Too long for two lines: the explanation gives way to the suggestion.
  const std::size_t alku = ehdotuksen_alku(teksti);
  if (alku != std::string_view::npos) {
    const std::string_view ehdotus = karsi_valit(teksti.substr(alku));
    if (sarakkeita(ehdotus) <= leveys) {
      std::vector<std::string> lyhennetty = sanoittain(teksti.substr(0, alku), leveys, 1);
      lyhennetty.push_back(std::string(kSisennys) + std::string(ehdotus));
      return lyhennetty;
    }
  }
  return sanoittain(teksti, leveys, kRiveja);
}

std::string rivitetty(std::string_view rivit, Liitanta& liitanta) {
  const unsigned sarakkeet = liitanta.hae_paatteen_koko(STDERR_FILENO).sarakkeet;
  std::string tulos;
  while (!rivit.empty()) {
    const std::size_t loppu = rivit.find('\n');
    const std::size_t leveys = std::max<unsigned>(sarakkeet ? sarakkeet : 80, 20) - kSisennys.size();
    for (const std::string& rivi : sanoittain(karsi_valit(rivit.substr(0, loppu)), leveys,
                                              std::numeric_limits<std::size_t>::max())) {
      tulos += rivi + '\n';
    }
    if (loppu == std::string_view::npos) break;
    rivit.remove_prefix(loppu + 1);
  }
  return tulos;
}

std::string vihjeen_tekstina(std::string_view teksti, Liitanta& liitanta) {
  return rivitetty(nakyvaksi(teksti), liitanta);
}
