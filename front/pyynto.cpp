#include "front/pyynto.h"

#include <iostream>
#include <string_view>

#include "front/virhe.h"
#include "util/luku.h"
#include "util/nakyva.h"
#include "util/teksti.h"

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

Muunnospyynto vastaa_muunnokseen(const Saantokanta& kanta, const std::string& rivi) {
  Muunnospyynto pyynto;
  pyynto.jasennelty = jasentele_muunnos(rivi, pyynto.arvo, pyynto.lahto, pyynto.tulos);
  if (!pyynto.jasennelty) {
    std::cerr << ERR << "virheellinen muunnospyyntö '" << lainaus(rivi) << "'\n";
    return pyynto;
  }
  try {
    const double vastaus = kanta.muunna(pyynto.lahto, pyynto.tulos, pyynto.arvo);
    // A line feed without a flush: the line reader flushes standard output
    // before it waits, and standard error is tied to it, so the answer is
    // written out before the next read or error line, as it would be after a
    // flush here, but together with the next prompt in one write.
    char teksti[kLuvunPituus + 1];
    const std::size_t pituus = kirjoita_luku(teksti, vastaus);
    teksti[pituus] = '\n';
    std::cout.write(teksti, static_cast<std::streamsize>(pituus + 1));
    pyynto.vastattu = true;
  } catch (const Saantokanta::EEiReittia&) {
    std::cerr << ERR << "tuntematon muunnos '" << lainaus(rivi) << "'\n";
  }
  return pyynto;
}

void prosessoi_muunnos(const Saantokanta& kanta, const std::string& rivi) {
  vastaa_muunnokseen(kanta, rivi);
}
