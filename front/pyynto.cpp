#include "front/pyynto.h"

#include <iostream>
#include <string_view>
#include <utility>

#include "lataus/virhe.h"
#include "util/luku.h"
#include "util/teksti.h"

bool jasentele_muunnos(const std::string& rivi, double& arvo, std::string& lahto,
                       std::string& tulos) {
  Muunnospyynto pyynto = jasentele_pyynto(rivi);
  if (!pyynto.jasennelty) return false;
  arvo = pyynto.arvo;
  lahto = std::move(pyynto.lahto);
  tulos = std::move(pyynto.tulos);
  return true;
}

namespace {

// A name longer than any a database holds, as a page of text: such a
// request is looked up before it is converted, so that a name not in the
// rule base needs no exception, whose copy of the name would cost its
// length once more.
constexpr std::size_t kPitkaNimi = 4096;

// Writes the answer to a parsed request, or its error line when no route
// joins its units; true when it was answered. Kept out of line so that the
// frame a missing route's exception unwinds to is this small one: the
// unwinder interprets a frame's call frame information up to the call,
// which in the caller, with the parse and its error path before the call,
// is much longer, and a request without a route pays for it every time.
[[gnu::noinline]] bool kirjoita_vastaus(const Saantokanta& kanta, const std::string& rivi,
                                        const Muunnospyynto& pyynto) {
  const bool pitka = pyynto.lahto.size() > kPitkaNimi || pyynto.tulos.size() > kPitkaNimi;
  if (pitka && !(kanta.onko_kannassa(pyynto.lahto) && kanta.onko_kannassa(pyynto.tulos))) {
    ilmoita_rivivirhe("tuntematon muunnos", rivi);
    return false;
  }
  // The error line is written once the exception is gone, with its copies
  // of the names.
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
    return true;
  } catch (const Saantokanta::EEiReittia&) {
  }
  ilmoita_rivivirhe("tuntematon muunnos", rivi);
  return false;
}

}  // namespace

Muunnospyynto vastaa_muunnokseen(const Saantokanta& kanta, const std::string& rivi) {
  Muunnospyynto pyynto = jasentele_pyynto(rivi);
  if (!pyynto.jasennelty) {
    ilmoita_rivivirhe("virheellinen muunnospyyntö", rivi);
  } else {
    pyynto.vastattu = kirjoita_vastaus(kanta, rivi, pyynto);
    pyynto.ei_reittia = !pyynto.vastattu;
  }
  return pyynto;
}

void hylkaa_katkaistu_pyynto(std::string_view alku) {
  ilmoita_rivivirhe("virheellinen muunnospyyntö", lyhennetty_nimi(alku));
}

void prosessoi_muunnos(const Saantokanta& kanta, const std::string& rivi) {
  vastaa_muunnokseen(kanta, rivi);
}
