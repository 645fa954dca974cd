// Two units of the base without a route between them.

#include <algorithm>
#include <tuple>

#include "opastus/ehdotus.h"
#include "opastus/neuvonta.h"

namespace opastus {

namespace {

constexpr std::size_t kEsimerkkeja = 3;

}  // namespace

// Ranks the units reachable from nimi by tuple order: edit distance first, then length, then the
// name itself, so ties always come out the same way. Empty when nothing but nimi is reachable.
std::vector<std::string> esimerkit(const Saantokanta& kanta, const std::string& nimi) {
  std::vector<std::tuple<std::size_t, std::size_t, std::string>> ehdokkaat;
  for (std::string& yksikko : kanta.saavutettavat(nimi)) {
    if (yksikko == nimi) continue;
    const std::size_t etaisyys = muokkausetaisyys(nimi, yksikko);
    // std::move is only a cast here; the string is emptied inside emplace_back, after size() has
    // been evaluated.
    ehdokkaat.emplace_back(etaisyys, yksikko.size(), std::move(yksikko));
  }
  // Keeps begin() + maara within the vector when fewer than three candidates exist.
  const std::size_t maara = std::min(kEsimerkkeja, ehdokkaat.size());
  std::partial_sort(ehdokkaat.begin(), ehdokkaat.begin() + maara, ehdokkaat.end());
  std::vector<std::string> nimet;
  for (std::size_t i = 0; i < maara; ++i) nimet.push_back(std::get<2>(ehdokkaat[i]));
  return nimet;
}

Neuvo reitin_neuvo(const Saantokanta& kanta, const Pyynto& pyynto) {
  if (!kanta.onko_kannassa(pyynto.lahto)) return tuntematon(kanta, pyynto, true);
  if (!kanta.onko_kannassa(pyynto.tulos)) return tuntematon(kanta, pyynto, false);
  Neuvo neuvo;
  // Both names are known by now, yet one may be meant otherwise: in "5 t s", t is the tonne, and h
  // is offered if "5 h s" converts.
  if (toinen_merkitys(kanta, pyynto, neuvo)) return neuvo;
  const std::string& lahto = pyynto.lahto;
  const std::string& tulos = pyynto.tulos;
  return {"mikään sääntö ei yhdistä yksiköitä '" + lahto + "' ja '" + tulos + "'; " + lahto +
              " muuntuu esim. yksiköiksi " + luetteloksi(esimerkit(kanta, lahto)) + " ja " + tulos +
              " yksiköiksi " + luetteloksi(esimerkit(kanta, tulos)),
          {}};
}

}  // namespace opastus
