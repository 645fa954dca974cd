#include "front/taydennys.h"

#include <algorithm>

#include "opastus/ehdotus.h"
#include "rules/pyyntorivi.h"
#include "util/teksti.h"

namespace {

// The unit position at the end of ennen.
struct Yksikonkohta {
  // Where its word begins; npos outside the unit positions.
  std::size_t alku = std::string_view::npos;
  // In the target position, the source word before it; empty otherwise.
  std::string lahto;
};

// The unit position by the parse of ennen as a request line: the word the
// cursor ends, or a new word where white space follows the last part read.
Yksikonkohta yksikonkohta(std::string_view ennen) {
  Yksikonkohta kohta;
  const Muunnospyynto pyynto = jasentele_pyynto(ennen);
  if (pyynto.luku.tyhja() || pyynto.sanoja > 2) return kohta;
  const Rivinosa viimeinen = pyynto.sanoja == 0   ? pyynto.luku
                             : pyynto.sanoja == 1 ? pyynto.lahdon_sana
                                                  : pyynto.tuloksen_sana;
  // Past a line feed the parse has stopped reading.
  if (ohita(ennen, viimeinen.loppu, true) != ennen.size()) return kohta;
  const bool uusi = viimeinen.loppu < ennen.size();
  // Right after the last digit the cursor is still in the number.
  if (!uusi && pyynto.sanoja == 0) return kohta;
  const std::size_t sana = uusi ? pyynto.sanoja : pyynto.sanoja - 1;
  if (sana > 1) return kohta;
  kohta.alku = uusi ? ennen.size() : viimeinen.alku;
  if (sana == 1) kohta.lahto.assign(pyynto.lahdon_sana.rivista(ennen));
  return kohta;
}

// The names to offer at kohta: after a source of kanta, the names a request
// with that source can name; every name otherwise. Null for every name.
const std::string* toinen_yksikko(const Saantokanta& kanta, const Yksikonkohta& kohta) {
  return kanta.onko_kannassa(kohta.lahto) ? &kohta.lahto : nullptr;
}

std::vector<std::string> alkavat(const Saantokanta& kanta, const Yksikonkohta& kohta,
                                 std::string_view osa) {
  const std::string* lahto = toinen_yksikko(kanta, kohta);
  if (lahto == nullptr) return kanta.hae_nimet_alkaen(osa);
  std::vector<std::string> nimet = reitilliset_nimet(kanta, lahto);
  // A unit to itself converts, but its source again is never the target
  // meant.
  nimet.erase(std::remove_if(
                  nimet.begin(), nimet.end(),
                  [&](const std::string& nimi) { return nimi == *lahto || !alkaa(nimi, 0, osa); }),
              nimet.end());
  return nimet;
}

// The hint's names for osa, a word that begins no name to offer: the
// names it differs from only in letter case, which the hint reads it as
// however long it is ("MILE": mile), then its near names.
std::vector<std::string> lahimmat(const Saantokanta& kanta, const Yksikonkohta& kohta,
                                  std::string_view osa) {
  const std::string* lahto = toinen_yksikko(kanta, kohta);
  // "KG" after a length: the hint tells of kg and that no rule joins it,
  // and offers no other quantity's names.
  if (!kokoero_ilman_reittia(kanta, osa, lahto).empty()) return {};
  const std::vector<std::string> reitilliset = reitilliset_nimet(kanta, lahto);
  std::vector<std::string> nimet;
  for (const std::string& nimi : reitilliset) {
    if (sama_kirjainkoosta_viis(nimi, osa)) nimet.push_back(nimi);
  }
  // A name in another letter case is a candidate with or without a route;
  // the hint offers only those that answer.
  for (const std::string& nimi : ehdotukset(kanta, osa, lahto)) {
    if (std::find(nimet.begin(), nimet.end(), nimi) == nimet.end() &&
        std::binary_search(reitilliset.begin(), reitilliset.end(), nimi)) {
      nimet.push_back(nimi);
    }
  }
  return nimet;
}

// Cuts the first name down against each name in turn, so mil and mile give mil. nimet must not be
// empty.
std::string yhteinen_alku(const std::vector<std::string>& nimet) {
  std::string alku = nimet.front();
  for (const std::string& nimi : nimet) {
    std::size_t i = 0;
    while (i < alku.size() && i < nimi.size() && alku[i] == nimi[i]) ++i;
    alku.resize(i);
  }
  return alku;
}

}  // namespace

std::size_t yksikon_alku(std::string_view ennen) { return yksikonkohta(ennen).alku; }

std::vector<std::string> ehdokkaat(const Saantokanta& kanta, std::string_view ennen) {
  const Yksikonkohta kohta = yksikonkohta(ennen);
  if (kohta.alku == std::string_view::npos) return {};
  return alkavat(kanta, kohta, ennen.substr(kohta.alku));
}

Taydennys taydenna(const Saantokanta& kanta, std::string_view ennen, bool toinen) {
  Taydennys taydennys;
  const Yksikonkohta kohta = yksikonkohta(ennen);
  if (kohta.alku == std::string_view::npos) return taydennys;
  const std::string_view osa = ennen.substr(kohta.alku);
  std::vector<std::string> nimet = alkavat(kanta, kohta, osa);
  if (nimet.empty()) {
    if (toinen) taydennys.lista = lahimmat(kanta, kohta, osa);
  } else if (nimet.size() == 1) {
    taydennys.lisays = nimet.front().substr(osa.size()) + ' ';
  } else {
    taydennys.lisays = yhteinen_alku(nimet).substr(osa.size());
    if (taydennys.lisays.empty() && toinen) taydennys.lista = std::move(nimet);
  }
  return taydennys;
}
