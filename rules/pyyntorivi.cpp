#include "rules/pyyntorivi.h"

#include "util/luku.h"
#include "util/teksti.h"

namespace {

// The offsets of sana, a view into rivi.
Rivinosa osana(std::string_view rivi, std::string_view sana) {
  const auto alku = static_cast<std::size_t>(sana.data() - rivi.data());
  return {alku, alku + sana.size()};
}

// The words of loput, a view into rivi that is not two words: their
// number, and the first two as parts.
void kirjaa_sanat(std::string_view rivi, std::string_view loput, Muunnospyynto& pyynto) {
  for (std::size_t alku = ohita(loput, 0, true); alku < loput.size();) {
    const std::size_t loppu = ohita(loput, alku, false);
    const Rivinosa sana = osana(rivi, loput.substr(alku, loppu - alku));
    if (pyynto.sanoja == 0) pyynto.lahdon_sana = sana;
    if (pyynto.sanoja == 1) pyynto.tuloksen_sana = sana;
    ++pyynto.sanoja;
    alku = ohita(loput, loppu, true);
  }
}

// The parse, with the parts as offsets into rivi; false for a line that is
// no request.
bool jasentele(std::string_view rivi, Muunnospyynto& pyynto) {
  const std::string_view siistitty = karsi_valit(rivi);
  std::size_t kaytetty = 0;
  if (!lue_luku(siistitty, pyynto.arvo, kaytetty)) return false;
  pyynto.luku = osana(rivi, siistitty.substr(0, kaytetty));
  // The rest of the line is read up to a line feed, as getline() would.
  std::string_view loput = siistitty.substr(kaytetty);
  loput = loput.substr(0, loput.find('\n'));
  std::string_view eka;
  std::string_view toka;
  if (!kaksi_sanaa(loput, eka, toka)) {
    kirjaa_sanat(rivi, loput, pyynto);
    return false;
  }
  pyynto.sanoja = 2;
  pyynto.lahto.assign(eka);
  pyynto.tulos.assign(toka);
  pyynto.lahdon_sana = osana(rivi, eka);
  pyynto.tuloksen_sana = osana(rivi, toka);
  return Saantokanta::onko_yksikko(pyynto.lahto) && Saantokanta::onko_yksikko(pyynto.tulos);
}

}  // namespace

Muunnospyynto jasentele_pyynto(std::string_view rivi) {
  Muunnospyynto pyynto;
  pyynto.jasennelty = jasentele(rivi, pyynto);
  return pyynto;
}
