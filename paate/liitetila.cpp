/*
 * Writes the paste mode's sequences, guarded by a flag, and tracks the marks that come back as
 * input.
 */
#include "paate/liitetila.h"

#include <csignal>
#include <cstdio>

#include "paate/nappaimet.h"

namespace {

constexpr std::string_view kPaalle = "\x1b[?2004h";
constexpr std::string_view kPois = "\x1b[?2004l";
constexpr std::string_view kAlkaa = "[200~";
constexpr std::string_view kLoppuu = "[201~";

Liitanta* liitanta = nullptr;
volatile std::sig_atomic_t paalla = 0;

}  // namespace

void liitetila_paalle(Liitanta& kaytettava) {
  liitanta = &kaytettava;
  // Buffered output goes first, since the sequence bypasses stdio.
  std::fflush(stdout);
  kirjoita_suoraan(*liitanta, kPaalle);
  paalla = 1;
}

void liitetila_pois() {
  if (paalla == 0) return;
  kirjoita_suoraan(*liitanta, kPois);
  // Cleared last, so a signal arriving before this writes the sequence again rather than not at
  // all.
  paalla = 0;
}

bool Liite::ota_merkki(std::string_view jakso) {
  if (jakso != kAlkaa && jakso != kLoppuu) return false;
  liitteessa = jakso == kAlkaa;
  return true;
}

bool Liite::lisataan_tekstina(wchar_t merkki) const {
  return liitteessa && onko_ohjausmerkki(merkki) && merkki != L'\r' && merkki != L'\n';
}
