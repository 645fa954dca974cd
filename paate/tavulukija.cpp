/*
 * Hands out queued bytes before reading the terminal; every terminal read goes through lue(), and
 * once that sets loppu nothing waits or reads again.
 */
#include "paate/tavulukija.h"

#include <poll.h>
#include <unistd.h>

#include "paate/signaalit.h"

Tavulukija::Tulos Tavulukija::seuraava(char& tavu) {
  if (!odottavat.empty()) {
    tavu = odottavat.front();
    odottavat.erase(0, 1);
    return Tulos::kTavu;
  }
  return lue_odottaen(tavu);
}

// Bypasses the queue: seuraava() would take a waiting front byte, which would then be appended at
// the back, out of order.
Tavulukija::Tulos Tavulukija::lue_jonoon() {
  char tavu = 0;
  const Tulos tulos = lue_odottaen(tavu);
  if (tulos == Tulos::kTavu) odottavat += tavu;
  return tulos;
}

Tavulukija::Tulos Tavulukija::lue_odottaen(char& tavu) {
  if (loppu) return Tulos::kLoppu;
  if (!odota_syotetta()) return Tulos::kSignaali;
  return lue(tavu);
}

bool Tavulukija::lisaa(int millisekunteja) {
  if (loppu) return false;
  if (odota_valmista(liitanta, STDIN_FILENO, POLLIN, millisekunteja) <= 0) return false;
  char tavu = 0;
  if (lue(tavu) != Tulos::kTavu) return false;
  odottavat += tavu;
  return true;
}

Tavulukija::Tulos Tavulukija::lue(char& tavu) {
  const long luettu = lue_saatavilla(liitanta, STDIN_FILENO, &tavu, 1);
  if (luettu == 1) return Tulos::kTavu;
  // An error leaves loppu unset, so a later call reads again.
  if (luettu < 0) return Tulos::kVirhe;
  loppu = true;
  return Tulos::kLoppu;
}
