#include "rules/pyyntorivi.h"

#include "util/luku.h"
#include "util/teksti.h"

namespace {

// The offsets of sana, a view into rivi.
Rivinosa osana(std::string_view rivi, std::string_view sana) {
  const auto alku = static_cast<std::size_t>(sana.data() - rivi.data());
  return {alku, alku + sana.size()};
}

// The parse, with the parts as offsets into rivi; false for a line that is
// no request.
bool jasentele(std::string_view rivi, Muunnospyynto& pyynto) {
  const std::string_view siistitty = karsi_valit(rivi);
  std::size_t kaytetty = 0;
  if (!lue_luku(siistitty, pyynto.arvo, kaytetty)) return false;
  // The rest of the line is read up to a line feed, as getline() would.
  std::string_view loput = siistitty.substr(kaytetty);
  loput = loput.substr(0, loput.find('\n'));
  std::string_view eka;
  std::string_view toka;
  if (!kaksi_sanaa(loput, eka, toka)) return false;
  pyynto.lahto.assign(eka);
  pyynto.tulos.assign(toka);
  pyynto.luku = osana(rivi, siistitty.substr(0, kaytetty));
  pyynto.lahdon_sana = osana(rivi, eka);
  pyynto.tuloksen_sana = osana(rivi, toka);
  return Saantokanta::onko_yksikko(pyynto.lahto) && Saantokanta::onko_yksikko(pyynto.tulos);
}

}  // namespace

Muunnospyynto jasentele_pyynto(const std::string& rivi) {
  Muunnospyynto pyynto;
  pyynto.jasennelty = jasentele(rivi, pyynto);
  return pyynto;
}
