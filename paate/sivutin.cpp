#include "paate/sivutin.h"

#include <unistd.h>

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

// The columns' width: the longest name and two blanks.
std::size_t sarakkeen_leveys(const std::vector<std::string>& nimet) {
  std::size_t pisin = 0;
  for (const std::string& nimi : nimet) pisin = std::max(pisin, nimi.size());
  return pisin + 2;
}

// How many names each row of sarakkeina(nimet, leveys) holds, the last
// row up to that many.
std::size_t nimia_rivilla(const std::vector<std::string>& nimet, std::size_t leveys) {
  return std::max<std::size_t>(1, (leveys + 2) / sarakkeen_leveys(nimet));
}

// The rows of a screen above its question.
std::size_t sivun_rivit(PaatteenKoko koko) { return std::max<std::size_t>(koko.rivit, 2) - 1; }

}  // namespace

std::string sarakkeina(const std::vector<std::string>& nimet, std::size_t leveys) {
  const std::size_t sarake = sarakkeen_leveys(nimet);
  const std::size_t rivilla = nimia_rivilla(nimet, leveys);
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

void Sivutin::nayta_sivuittain(const std::vector<std::string>& nimet, PaatteenKoko koko) {
  // The names from naytetyt on, those not yet shown, are laid out as teksti
  // for leveys, rivilla a row; the bytes of teksti before kohta are on the
  // screen.
  std::size_t naytetyt = 0;
  std::size_t leveys = 0;
  std::size_t rivilla = 1;
  std::string teksti;
  std::size_t kohta = 0;
  const auto aseta_loput = [&] {
    const std::vector<std::string> loput(nimet.begin() + static_cast<std::ptrdiff_t>(naytetyt),
                                         nimet.end());
    leveys = koko.sarakkeet;
    teksti = sarakkeina(loput, leveys);
    rivilla = nimia_rivilla(loput, leveys);
    kohta = 0;
  };
  aseta_loput();
  std::size_t riveja = sivun_rivit(koko);
  for (;;) {
    std::size_t loppu = kohta;
    for (std::size_t i = 0; i < riveja && loppu < teksti.size(); ++i) {
      loppu = teksti.find('\n', loppu) + 1;
      naytetyt = std::min(nimet.size(), naytetyt + rivilla);
    }
    kirjoita_ruudulle(liitanta, std::string_view(teksti).substr(kohta, loppu - kohta));
    kohta = loppu;
    if (kohta >= teksti.size()) return;
    kirjoita_ruudulle(liitanta, kLisaa);
    riveja = kysy_jatko(koko);
    kirjoita_ruudulle(liitanta, "\r\x1b[K");
    if (riveja == 0) return;
    if (koko.sarakkeet != leveys) aseta_loput();
  }
}

std::size_t Sivutin::kysy_jatko(PaatteenKoko& koko) {
  for (;;) {
    const char vastaus = lue_tavu(kLisaa, &koko);
    if (vastaus == ' ') return sivun_rivit(koko);
    if (vastaus == '\r' || vastaus == '\n') return 1;
    if (vastaus == 'q' || vastaus == 'Q' || vastaus == '\0') return 0;
  }
}

bool Sivutin::koko_muuttui() {
  const bool muuttui = koko_odottaa;
  koko_odottaa = false;
  return muuttui;
}

bool Sivutin::ota_paatteen_koko(PaatteenKoko& koko) {
  const PaatteenKoko uusi = liitanta.hae_paatteen_koko(STDIN_FILENO);
  if (uusi.rivit == 0 || uusi.sarakkeet == 0) return false;
  koko = uusi;
  return true;
}

char Sivutin::lue_tavu(std::string_view kysymys, PaatteenKoko* koko) {
  for (;;) {
    char tavu = 0;
    const Tavulukija::Tulos tulos = lukija.seuraava(tavu);
    if (tulos == Tavulukija::Tulos::kTavu) return tavu;
    if (tulos != Tavulukija::Tulos::kSignaali) return 0;
    bool piirra = false;
    if (ota_koko_muuttunut()) {
      koko_odottaa = true;
      piirra = koko != nullptr && ota_paatteen_koko(*koko);
    }
    if (ota_jatkettu()) {
      kuuntele_signaaleja(liitanta);
      liitetila_paalle(liitanta);
      piirra = true;
    }
    if (piirra) kirjoita_ruudulle(liitanta, "\r\x1b[J" + std::string(kysymys));
  }
}
