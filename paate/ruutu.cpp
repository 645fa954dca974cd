#include "paate/ruutu.h"

#include <unistd.h>

#include <cstdio>

void kirjoita_ruudulle(Liitanta& liitanta, std::string_view teksti) {
  std::fflush(stdout);
  static_cast<void>(kirjoita_kaikki(liitanta, STDOUT_FILENO, teksti.data(), teksti.size()));
}
