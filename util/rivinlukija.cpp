#include "util/rivinlukija.h"

#include <algorithm>
#include <ios>
#include <streambuf>

namespace {

// The most taken from the stream buffer at once.
constexpr std::streamsize kPala = std::streamsize{1} << 16;
// A buffer this large, left by a long line, is given back once the line is
// done.
constexpr std::size_t kSailytettava = std::size_t{1} << 20;

}  // namespace

bool Rivinlukija::lue(std::string& rivi) {
  for (;;) {
    const std::size_t vaihto = puskuri.find('\n', haettu);
    if (vaihto != std::string::npos) {
      rivi.assign(puskuri, kohta, vaihto - kohta);
      kohta = haettu = vaihto + 1;
      return true;
    }
    haettu = puskuri.size();
    if (!ota_valmiit()) return odota_loppu(rivi);
  }
}

bool Rivinlukija::ota_valmiit() {
  if (!syote.good()) return false;
  std::streambuf& lahde = *syote.rdbuf();
  try {
    const std::streamsize valmiina = std::min(lahde.in_avail(), kPala);
    if (valmiina <= 0) return false;
    // The lines handed out so far are dropped first, so the buffer holds at
    // most the current line and one piece beyond it.
    puskuri.erase(0, kohta);
    haettu -= kohta;
    kohta = 0;
    if (puskuri.capacity() > kSailytettava && puskuri.size() < kSailytettava / 2) {
      puskuri.shrink_to_fit();
    }
    const std::size_t vanha = puskuri.size();
    puskuri.resize(vanha + static_cast<std::size_t>(valmiina));
    const std::streamsize saatu = lahde.sgetn(&puskuri[vanha], valmiina);
    puskuri.resize(vanha + static_cast<std::size_t>(std::max<std::streamsize>(saatu, 0)));
    return saatu > 0;
  } catch (...) {
    // As the stream's own reads treat an exception from its buffer.
    syote.setstate(std::ios_base::badbit);
    return false;
  }
}

bool Rivinlukija::odota_loppu(std::string& rivi) {
  bool luettu = false;
  if (syote.good()) {
    // The reader of the output has everything before the program waits.
    tuloste.flush();
    luettu = static_cast<bool>(std::getline(syote, jatko));
  }
  if (syote.bad()) {
    puskuri.clear();
    kohta = haettu = 0;
    return false;
  }
  // Without a line from getline(), the rest of the buffer, if any, is the
  // last line.
  if (!luettu) {
    if (kohta == puskuri.size()) return false;
    jatko.clear();
  }
  anna_loput(rivi);
  return true;
}

void Rivinlukija::anna_loput(std::string& rivi) {
  if (kohta == puskuri.size()) {
    rivi.swap(jatko);
  } else {
    rivi.assign(puskuri, kohta, std::string::npos);
    rivi += jatko;
  }
  puskuri.clear();
  kohta = haettu = 0;
  if (jatko.capacity() > kSailytettava) std::string().swap(jatko);
  if (puskuri.capacity() > kSailytettava) std::string().swap(puskuri);
}
