/*
 * Works out what a Tab adds at the prompt from the text before the cursor. The start of the unit
 * name being typed is found first, then the names that fit there, and these become either text to
 * insert or a list. Nothing is remembered between calls, so the caller tells whether the previous
 * key was a Tab too.
 */
#include "front/taydennys.h"

#include <algorithm>

#include "util/luku.h"
#include "util/teksti.h"

namespace {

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

std::size_t yksikon_alku(std::string_view ennen) {
  double arvo = 0;
  std::size_t luvun_loppu = 0;
  if (!lue_luku(ennen, arvo, luvun_loppu)) return std::string_view::npos;
  std::size_t kohta = luvun_loppu;
  // One pass per unit position. In "5 km m" the first word ends at 4, before the cursor, so the
  // second pass returns 5; with a blank after m neither word reaches the cursor.
  for (int sana = 0; sana < 2; ++sana) {
    const std::size_t alku = ohita(ennen, kohta, true);
    // Right after the last digit the cursor is still in the number.
    if (alku == ennen.size() && alku == luvun_loppu) return std::string_view::npos;
    const std::size_t loppu = ohita(ennen, alku, false);
    if (loppu == ennen.size()) return alku;
    kohta = loppu;
  }
  return std::string_view::npos;
}

namespace {

// The source unit typed before the unit position that begins at alku: empty
// in the source position itself.
std::string_view lahto_ennen(std::string_view ennen, std::size_t alku) {
  double arvo = 0;
  std::size_t luvun_loppu = 0;
  lue_luku(ennen, arvo, luvun_loppu);
  return karsi_valit(ennen.substr(luvun_loppu, alku - luvun_loppu));
}

}  // namespace

std::vector<std::string> ehdokkaat(const Saantokanta& kanta, std::string_view ennen) {
  const std::size_t alku = yksikon_alku(ennen);
  if (alku == std::string_view::npos) return {};
  const std::string_view osa = ennen.substr(alku);
  // In the source position the name passed is empty and reaches nothing, so the fallback below
  // offers the whole base.
  std::vector<std::string> saavutettavat =
      kanta.saavutettavat(std::string(lahto_ennen(ennen, alku)));
  // An unknown source unit converts to nothing: every name is offered then.
  if (saavutettavat.empty()) return kanta.hae_nimet_alkaen(osa);
  saavutettavat.erase(std::remove_if(saavutettavat.begin(), saavutettavat.end(),
                                     [osa](const std::string& nimi) {
                                       return std::string_view(nimi).substr(0, osa.size()) != osa;
                                     }),
                      saavutettavat.end());
  return saavutettavat;
}

Taydennys taydenna(const Saantokanta& kanta, std::string_view ennen, bool toinen) {
  Taydennys taydennys;
  const std::size_t alku = yksikon_alku(ennen);
  if (alku == std::string_view::npos) return taydennys;
  const std::size_t osan_pituus = ennen.size() - alku;
  std::vector<std::string> nimet = ehdokkaat(kanta, ennen);
  if (nimet.size() == 1) {
    // Each candidate begins with the typed part, so cutting osan_pituus bytes leaves just what is
    // still to be typed.
    taydennys.lisays = nimet.front().substr(osan_pituus) + ' ';
  } else if (!nimet.empty()) {
    taydennys.lisays = yhteinen_alku(nimet).substr(osan_pituus);
    if (taydennys.lisays.empty() && toinen) taydennys.lista = std::move(nimet);
  }
  return taydennys;
}
