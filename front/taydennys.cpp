#include "front/taydennys.h"

#include "util/luku.h"
#include "util/teksti.h"

namespace {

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

Taydennys Taydentaja::taydenna(std::string_view ennen) {
  const bool toinen = tab_painettu && ennen == tabin_jalkeen;
  Taydennys taydennys;
  const std::size_t alku = yksikon_alku(ennen);
  if (alku != std::string_view::npos) {
    const std::string_view osa = ennen.substr(alku);
    std::vector<std::string> nimet = kanta.hae_nimet_alkaen(osa);
    if (nimet.size() == 1) {
      taydennys.lisays = nimet.front().substr(osa.size()) + ' ';
    } else if (!nimet.empty()) {
      taydennys.lisays = yhteinen_alku(nimet).substr(osa.size());
      if (taydennys.lisays.empty() && toinen) taydennys.lista = std::move(nimet);
    }
  }
  tabin_jalkeen.assign(ennen);
  tabin_jalkeen += taydennys.lisays;
  tab_painettu = true;
  return taydennys;
}
