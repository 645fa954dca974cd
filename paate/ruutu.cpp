/*
 * Flushes stdio's pending output before writing text directly, keeping their order.
 */
#include "paate/ruutu.h"

#include <cstdio>

void kirjoita_ruudulle(Liitanta& liitanta, std::string_view teksti) {
  std::fflush(stdout);
  kirjoita_suoraan(liitanta, teksti);
}
