#include "util/rivinlukija.h"

#include <algorithm>
#include <ios>
#include <new>
#include <streambuf>

#include "util/muistivara.h"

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
  katkaistu_rivi = false;
  if (ohitettava && !ohita_loppu()) return false;
  for (;;) {
    const std::size_t vaihto = puskuri.find('\n', haettu);
    if (vaihto != std::string::npos) {
      anna(rivi, vaihto);
      return true;
    }
    haettu = puskuri.size();
    // So many bytes without a line feed are too long; tayta() reads no more
    // of a line than that.
    if (haettu - kohta >= raja) return katkaise(rivi);
    if (!tayta()) return anna_viimeinen(rivi);
  }
}

void Rivinlukija::anna(std::string& rivi, std::size_t vaihto) {
  // The line is taken before it is copied out, so that a copy that runs out
  // of memory drops the line instead of meeting it again.
  const std::size_t alku = kohta;
  kohta = haettu = vaihto + 1;
  // Longer than the bound with its line feed: a piece read while a line was
  // skipped may hold such a line whole.
  katkaistu_rivi = vaihto - alku >= raja;
  if (katkaistu_rivi) {
    rivi.assign(puskuri, alku, kKatkaistunAlku);
  } else if (alku == 0 && vaihto >= kSailytettava) {
    // A long line that fills the buffer from its start is handed over as
    // the buffer itself, where a copy would double its memory; the buffer
    // keeps what follows it.
    std::string loput(puskuri, vaihto + 1);
    puskuri.resize(vaihto);
    rivi.swap(puskuri);
    puskuri.swap(loput);
    kohta = haettu = 0;
  } else {
    rivi.assign(puskuri, alku, vaihto - alku);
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
    // No more than the bound lets the line hold.
    const std::streamsize maara =
        std::min(valmiina(), static_cast<std::streamsize>(raja - puskuri.size()));
    if (maara <= 0) return odota(puskuri);
    const std::size_t tarve = puskuri.size() + static_cast<std::size_t>(maara);
    if (tarve > puskuri.capacity()) kasvata(tarve);
    return ota(puskuri, maara);
  } catch (const std::bad_alloc&) {
    hylkaa_rivi();
  }
}

// A new string takes exactly the capacity asked for, where reserve() or a
// growing append may double the old one past the bound: the buffer then
// never holds more than the bound, and a line as long as the bound costs
// its length, and half of it more only while the last half is copied.
void Rivinlukija::kasvata(std::size_t tarve) {
  std::string uusi;
  uusi.reserve(std::min(std::max(2 * puskuri.capacity(), tarve), raja));
  uusi.append(puskuri);
  puskuri.swap(uusi);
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

bool Rivinlukija::katkaise(std::string& rivi) {
  rivi.assign(puskuri, kohta, kKatkaistunAlku);
  std::string().swap(puskuri);
  kohta = haettu = 0;
  ohitettava = true;
  katkaistu_rivi = true;
  return true;
}

// The rest is read a piece at a time into the buffer, which holds nothing
// else meanwhile, and thrown away; a piece is at most what the buffer has
// room for, so that where memory for a piece is short the rest is still
// read, in pieces that need no memory of their own.
bool Rivinlukija::ohita_loppu() {
  try {
    puskuri.reserve(static_cast<std::size_t>(kPala));
  } catch (const std::bad_alloc&) {
  }
  for (;;) {
    const std::size_t vaihto = puskuri.find('\n', kohta);
    if (vaihto != std::string::npos) {
      puskuri.erase(0, vaihto + 1);
      kohta = haettu = 0;
      ohitettava = false;
      return true;
    }
    puskuri.clear();
    kohta = haettu = 0;
    const auto tilaa = static_cast<std::streamsize>(puskuri.capacity());
    const std::streamsize maara = std::min(valmiina(), tilaa);
    if (!(maara > 0 ? ota(puskuri, maara) : odota(puskuri))) {
      ohitettava = false;
      return false;
    }
  }
}

void Rivinlukija::hylkaa_rivi() {
  std::string().swap(puskuri);
  kohta = haettu = 0;
  ohitettava = true;
  heita_muistivirhe();
}
