#include "front/pyynto.h"

#include <iostream>
#include <string_view>

#include "front/vihje.h"
#include "util/luku.h"
#include "util/nakyva.h"
#include "util/teksti.h"
#include "util/virhe.h"

bool jasentele_muunnos(const std::string& rivi, double& arvo, std::string& lahto,
                       std::string& tulos) {
  const std::string_view siistitty = karsi_valit(rivi);
  std::size_t kaytetty = 0;
  if (!lue_luku(siistitty, arvo, kaytetty)) return false;
  // The rest of the line is read up to a line feed, as getline() would.
  std::string_view loput = siistitty.substr(kaytetty);
  loput = loput.substr(0, loput.find('\n'));
  std::string_view eka;
  std::string_view toka;
  if (!kaksi_sanaa(loput, eka, toka)) return false;
  lahto.assign(eka);
  tulos.assign(toka);
  return Saantokanta::onko_yksikko(lahto) && Saantokanta::onko_yksikko(tulos);
}

namespace {

// At a terminal an error line is followed by a line that says what went
// wrong, where that can be told; through a pipe or into a file the error
// line stands alone.
void kirjoita_vihje(const Saantokanta& kanta, const std::string& rivi) {
  if (!onko_paatteelle(std::cerr)) return;
  const std::string teksti = vihje(kanta, rivi);
  if (!teksti.empty()) std::cerr << vihjeen_tekstina(teksti);
}

}  // namespace

void prosessoi_muunnos(const Saantokanta& kanta, const std::string& rivi) {
  std::string lahto;
  std::string tulos;
  double arvo = 0;
  if (!jasentele_muunnos(rivi, arvo, lahto, tulos)) {
    std::cerr << ERR << "virheellinen muunnospyyntö '" << lainaus(rivi) << "'\n";
    kirjoita_vihje(kanta, rivi);
    return;
  }
  try {
    const double vastaus = kanta.muunna(lahto, tulos, arvo);
    // A line feed without a flush: the line reader flushes standard output
    // before it waits, and standard error is tied to it, so the answer is
    // written out before the next read or error line, as it would be after a
    // flush here, but together with the next prompt in one write.
    char teksti[kLuvunPituus + 1];
    const std::size_t pituus = kirjoita_luku(teksti, vastaus);
    teksti[pituus] = '\n';
    std::cout.write(teksti, static_cast<std::streamsize>(pituus + 1));
  } catch (const Saantokanta::EEiReittia&) {
    std::cerr << ERR << "tuntematon muunnos '" << lainaus(rivi) << "'\n";
    kirjoita_vihje(kanta, rivi);
  }
}
