#include "util/rivinlukija.h"

bool Rivinlukija::lue(std::string& rivi) {
  for (;;) {
    const std::size_t vaihto = puskuri.find('\n', kohta);
    if (vaihto != std::string::npos) {
      rivi.assign(puskuri, kohta, vaihto - kohta);
      kohta = vaihto + 1;
      return true;
    }
    if (!loppu && tayta()) continue;
    loppu = true;
    // Like getline(): the rest is a last line if it is not empty; after a
    // read error nothing of it counts.
    if (kohta == puskuri.size() || syote.bad()) return false;
    rivi.assign(puskuri, kohta, std::string::npos);
    kohta = puskuri.size();
    return true;
  }
}

bool Rivinlukija::tayta() {
  // The lines handed out so far are dropped before more is read, so the
  // buffer holds at most one read beyond the current line.
  puskuri.erase(0, kohta);
  kohta = 0;
  char osa[8192];
  for (;;) {
    const std::streamsize saatu = syote.readsome(osa, sizeof osa);
    if (saatu > 0) {
      puskuri.append(osa, static_cast<std::size_t>(saatu));
      return true;
    }
    if (!syote.good()) return false;
    // Nothing is available now: the reader of the output gets everything
    // before the program waits, then a look at the next character waits
    // for input to arrive and buffers it.
    tuloste.flush();
    if (syote.peek() == std::istream::traits_type::eof()) return false;
  }
}
