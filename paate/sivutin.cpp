#include "paate/sivutin.h"

#include <algorithm>

#include "paate/liitetila.h"
#include "paate/ruutu.h"
#include "paate/signaalit.h"

namespace {

// A longer list of names is shown only when the user says so, as a shell
// asks before it fills the screen.
constexpr std::size_t kKysyttavaLista = 100;
// Shown under a screen of a list taller than the window.
constexpr char kLisaa[] = "--Lisää-- (välilyönti, Enter tai q)";

}  // namespace

std::string sarakkeina(const std::vector<std::string>& nimet, std::size_t leveys) {
  std::size_t pisin = 0;
  for (const std::string& nimi : nimet) pisin = std::max(pisin, nimi.size());
  const std::size_t sarake = pisin + 2;
  const std::size_t rivilla = std::max<std::size_t>(1, (leveys + 2) / sarake);
  std::string teksti;
  for (std::size_t i = 0; i < nimet.size(); ++i) {
    teksti += nimet[i];
    const bool rivin_loppu = (i + 1) % rivilla == 0 || i + 1 == nimet.size();
    teksti.append(rivin_loppu ? 1 : sarake - nimet[i].size(), rivin_loppu ? '\n' : ' ');
  }
  return teksti;
}

bool Sivutin::nayta_lista(std::size_t nimia) {
  if (nimia <= kKysyttavaLista) return true;
  const std::string kysymys = "Näytetäänkö kaikki " + std::to_string(nimia) + " nimeä? (k/e) ";
  kirjoita_ruudulle(liitanta, kysymys);
  const char vastaus = lue_tavu(kysymys);
  kirjoita_ruudulle(liitanta, "\n");
  return vastaus == 'k' || vastaus == 'K' || vastaus == 'y' || vastaus == 'Y';
}

void Sivutin::nayta_sivuittain(const std::string& teksti, std::size_t korkeus) {
  const std::size_t sivu = std::max<std::size_t>(korkeus, 2) - 1;
  std::size_t riveja = sivu;
  for (std::size_t alku = 0; alku < teksti.size();) {
    std::size_t loppu = alku;
    for (std::size_t i = 0; i < riveja && loppu < teksti.size(); ++i) {
      loppu = teksti.find('\n', loppu) + 1;
    }
    kirjoita_ruudulle(liitanta, std::string_view(teksti).substr(alku, loppu - alku));
    alku = loppu;
    if (alku >= teksti.size()) return;
    kirjoita_ruudulle(liitanta, kLisaa);
    riveja = std::string::npos;
    while (riveja == std::string::npos) {
      const char vastaus = lue_tavu(kLisaa);
      if (vastaus == ' ') riveja = sivu;
      if (vastaus == '\r' || vastaus == '\n') riveja = 1;
      if (vastaus == 'q' || vastaus == 'Q' || vastaus == '\0') riveja = 0;
    }
    kirjoita_ruudulle(liitanta, "\r\x1b[K");
    if (riveja == 0) return;
  }
}

bool Sivutin::koko_muuttui() {
  const bool muuttui = koko_odottaa;
  koko_odottaa = false;
  return muuttui;
}

char Sivutin::lue_tavu(std::string_view kysymys) {
  for (;;) {
    char tavu = 0;
    const Tavulukija::Tulos tulos = lukija.seuraava(tavu);
    if (tulos == Tavulukija::Tulos::kTavu) return tavu;
    if (tulos != Tavulukija::Tulos::kSignaali) return 0;
    if (ota_koko_muuttunut()) koko_odottaa = true;
    if (ota_jatkettu()) {
      kuuntele_signaaleja(liitanta);
      liitetila_paalle(liitanta);
      kirjoita_ruudulle(liitanta, "\r\x1b[J" + std::string(kysymys));
    }
  }
}
