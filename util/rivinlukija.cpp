#include "util/rivinlukija.h"

#include <algorithm>
#include <ios>
#include <new>
#include <streambuf>

namespace {

using Merkisto = std::istream::traits_type;

// The most taken from the stream buffer at once.
constexpr std::streamsize kPala = std::streamsize{1} << 16;
// A buffer this large, left by a long line, is given back once the line is
// done.
constexpr std::size_t kSailytettava = std::size_t{1} << 20;

}  // namespace

bool Rivinlukija::lue(std::string& rivi) {
  tyhjennetty = false;
  for (;;) {
    const std::size_t vaihto = puskuri.find('\n', haettu);
    if (vaihto != std::string::npos) {
      // The line is taken before it is copied out, so that a copy that runs
      // out of memory drops the line instead of meeting it again.
      const std::size_t alku = kohta;
      kohta = haettu = vaihto + 1;
      rivi.assign(puskuri, alku, vaihto - alku);
      return true;
    }
    haettu = puskuri.size();
    if (!tayta()) return anna_viimeinen(rivi);
  }
}

bool Rivinlukija::tayta() {
  puskuri.erase(0, kohta);
  haettu -= kohta;
  kohta = 0;
  try {
    if (puskuri.capacity() > kSailytettava && puskuri.size() < kSailytettava / 2) {
      puskuri.shrink_to_fit();
    }
    const std::streamsize maara = valmiina();
    return maara > 0 ? ota(puskuri, maara) : odota(puskuri);
  } catch (const std::bad_alloc&) {
    hylkaa_rivi();
  }
}

std::streamsize Rivinlukija::valmiina() {
  if (!syote.good()) return 0;
  try {
    return std::min(syote.rdbuf()->in_avail(), kPala);
  } catch (...) {
    // As the stream's own reads treat an exception from its buffer.
    syote.setstate(std::ios_base::badbit);
    return 0;
  }
}

bool Rivinlukija::ota(std::string& osa, std::streamsize maara) {
  const std::size_t vanha = osa.size();
  osa.resize(vanha + static_cast<std::size_t>(maara));
  std::streamsize saatu = 0;
  try {
    saatu = syote.rdbuf()->sgetn(&osa[vanha], maara);
  } catch (...) {
    syote.setstate(std::ios_base::badbit);
  }
  osa.resize(vanha + static_cast<std::size_t>(std::max<std::streamsize>(saatu, 0)));
  return saatu > 0;
}

bool Rivinlukija::odota(std::string& osa) {
  if (!syote.good()) return false;
  if (!tyhjennetty) {
    // The reader of the output has everything before the program waits.
    tuloste.flush();
    tyhjennetty = true;
  }
  Merkisto::int_type merkki = Merkisto::eof();
  try {
    merkki = syote.rdbuf()->sbumpc();
  } catch (...) {
    syote.setstate(std::ios_base::badbit);
    return false;
  }
  if (Merkisto::eq_int_type(merkki, Merkisto::eof())) {
    syote.setstate(std::ios_base::eofbit);
    return false;
  }
  osa.push_back(Merkisto::to_char_type(merkki));
  return true;
}

bool Rivinlukija::anna_viimeinen(std::string& rivi) {
  // Like getline(): the rest is a last line if it is not empty; after a
  // read error nothing of it counts.
  const bool on_rivi = kohta < puskuri.size() && !syote.bad();
  const std::size_t alku = kohta;
  kohta = haettu = puskuri.size();
  if (on_rivi) rivi.assign(puskuri, alku, std::string::npos);
  if (puskuri.capacity() > kSailytettava) std::string().swap(puskuri);
  puskuri.clear();
  kohta = haettu = 0;
  return on_rivi;
}

// The rest of the line is read and thrown away a piece at a time, which
// needs no memory beyond one piece; only what follows its line feed is kept.
void Rivinlukija::hylkaa_rivi() {
  std::string().swap(puskuri);
  kohta = haettu = 0;
  std::string osa;
  osa.reserve(static_cast<std::size_t>(kPala));
  for (;;) {
    osa.clear();
    const std::streamsize maara = valmiina();
    if (!(maara > 0 ? ota(osa, maara) : odota(osa))) break;
    const std::size_t vaihto = osa.find('\n');
    if (vaihto != std::string::npos) {
      puskuri.assign(osa, vaihto + 1, std::string::npos);
      break;
    }
  }
  throw std::bad_alloc();
}
