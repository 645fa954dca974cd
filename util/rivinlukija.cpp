#include "util/rivinlukija.h"

#include <new>

// A line is taken from the buffer before it is copied out, so that a copy
// that runs out of memory drops the line instead of meeting it again.
bool Rivinlukija::lue(std::string& rivi) {
  for (;;) {
    const std::size_t alku = kohta;
    const std::size_t vaihto = puskuri.find('\n', alku);
    if (vaihto != std::string::npos) {
      kohta = vaihto + 1;
      rivi.assign(puskuri, alku, vaihto - alku);
      return true;
    }
    if (!loppu && tayta()) continue;
    loppu = true;
    // Like getline(): the rest is a last line if it is not empty; after a
    // read error nothing of it counts.
    if (kohta == puskuri.size() || syote.bad()) return false;
    const std::size_t viimeisen_alku = kohta;
    kohta = puskuri.size();
    rivi.assign(puskuri, viimeisen_alku, std::string::npos);
    return true;
  }
}

bool Rivinlukija::tayta() {
  // The lines handed out so far are dropped before more is read, so the
  // buffer holds at most one read beyond the current line.
  puskuri.erase(0, kohta);
  kohta = 0;
  char osa[kOsa];
  const std::size_t saatu = lue_osa(osa);
  if (saatu == 0) return false;
  try {
    puskuri.append(osa, saatu);
  } catch (const std::bad_alloc&) {
    hylkaa_rivi(std::string_view(osa, saatu));
  }
  return true;
}

std::size_t Rivinlukija::lue_osa(char* osa) {
  for (;;) {
    const std::streamsize saatu = syote.readsome(osa, kOsa);
    if (saatu > 0) return static_cast<std::size_t>(saatu);
    if (!syote.good()) return 0;
    // Nothing is available now: the reader of the output gets everything
    // before the program waits, then a look at the next character waits
    // for input to arrive and buffers it.
    tuloste.flush();
    if (syote.peek() == std::istream::traits_type::eof()) return 0;
  }
}

// The rest of the line is read and thrown away as it comes, which needs no
// memory; only what follows its line feed is kept.
void Rivinlukija::hylkaa_rivi(std::string_view osa) {
  std::string().swap(puskuri);
  kohta = 0;
  char lisaa[kOsa];
  for (;;) {
    const std::size_t vaihto = osa.find('\n');
    if (vaihto != std::string_view::npos) {
      puskuri.assign(osa.substr(vaihto + 1));
      throw std::bad_alloc();
    }
    const std::size_t saatu = lue_osa(lisaa);
    if (saatu == 0) {
      loppu = true;
      throw std::bad_alloc();
    }
    osa = std::string_view(lisaa, saatu);
  }
}
