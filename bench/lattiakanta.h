#ifndef MUUNNOS_BENCH_LATTIAKANTA_H
#define MUUNNOS_BENCH_LATTIAKANTA_H

// The load of the floor programs (bench/lattia.cpp, bench/eralattia.cpp):
// what loading a database costs at the least with the rule base's data
// model. The file is read whole, split into lines, and the factor form
// "T = k * S + a" and the alias form "T = S" are parsed minimally (one space
// around each sign, as the benchmark databases write them; no checks of
// names or numbers); every rule and its inverse is stored in the rule
// base's own two map levels (Saantokanta's types), with its comparator,
// node allocator and lookups, a direction that has a rule keeping it.
//
// REQUIRES: the file is a benchmark database: every line empty, a comment
// ("//") or a rule of the two forms above, written as bench/gen.py and
// bench/todellinen.py write them.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "rules/nimijarjestys.h"
#include "rules/saanto.h"
#include "rules/saantokanta.h"
#include "util/desimaali.h"

namespace lattia {

using Saantokartta = Saantokanta::Saantokartta;
using Saannot = Saantokanta::Saannot;

// The whole of what the descriptor gives until its end, into sisalto,
// whose size is the first read's room; the room doubles when it fills.
// False when a read fails, such as a read of a directory.
inline bool lue_loppuun(int kuvaaja, std::string& sisalto) {
  std::size_t luettu = 0;
  if (sisalto.empty()) sisalto.resize(65536);
  ssize_t saatu = 0;
  for (;;) {
    if (luettu == sisalto.size()) sisalto.resize(2 * luettu);
    saatu = ::read(kuvaaja, &sisalto[luettu], sisalto.size() - luettu);
    if (saatu <= 0) break;
    luettu += static_cast<std::size_t>(saatu);
  }
  sisalto.resize(luettu);
  return saatu == 0;
}

inline bool lue_tiedosto(const char* polku, std::string& sisalto) {
  const int kuvaaja = ::open(polku, O_RDONLY);
  if (kuvaaja < 0) return false;
  struct stat tiedot {};
  ::fstat(kuvaaja, &tiedot);
  // One byte more than the file, for the read that finds its end.
  sisalto.resize(static_cast<std::size_t>(tiedot.st_size) + 1);
  const bool luettu = lue_loppuun(kuvaaja, sisalto);
  ::close(kuvaaja);
  return luettu;
}

// The rule from lahto to tulos, unless that direction has one.
inline void lisaa(Saannot& saannot, std::string_view lahto, std::string_view tulos,
                  const Saanto& saanto) {
  const Nimijarjestys::Avain lahdon(lahto);
  auto ulompi = saannot.lower_bound(lahdon);
  if (ulompi == saannot.end() || Nimijarjestys()(lahdon, ulompi->first)) {
    ulompi = saannot.emplace_hint(ulompi, lahto, Saantokartta());
  }
  const Nimijarjestys::Avain tuloksen(tulos);
  const auto sisempi = ulompi->second.lower_bound(tuloksen);
  if (sisempi != ulompi->second.end() && !Nimijarjestys()(tuloksen, sisempi->first)) return;
  ulompi->second.emplace_hint(sisempi, tulos, saanto);
}

// The text from p up to the next space or loppu; p is left there.
inline std::string_view sana(const char*& p, const char* loppu) {
  const char* alku = p;
  while (p < loppu && *p != ' ') ++p;
  return std::string_view(alku, static_cast<std::size_t>(p - alku));
}

// The number up to the next space or loppu, converted as the program
// converts it.
inline double luku(const char*& p, const char* loppu) {
  double arvo = 0;
  muunna_desimaali(sana(p, loppu), arvo);
  return arvo;
}

inline void jasenna(Saannot& saannot, const char* p, const char* loppu) {
  const std::string_view tulos = sana(p, loppu);
  p += 3;  // " = "
  if (p >= loppu) return;
  double kerroin = 1;
  double lisays = 0;
  if (static_cast<unsigned char>((static_cast<unsigned char>(*p) | 0x20) - 'a') >= 26) {
    kerroin = luku(p, loppu);
    p += 3;  // " * "
  }
  const std::string_view lahto = sana(p, loppu);
  if (p + 3 < loppu) {
    const bool miinus = p[1] == '-';
    p += 3;
    lisays = luku(p, loppu);
    if (miinus) lisays = -lisays;
  }
  const Saanto saanto(kerroin, lisays);
  lisaa(saannot, lahto, tulos, saanto);
  lisaa(saannot, tulos, lahto, saanto.kaanteissaanto());
}

// Calls kasittele(alku, loppu) for every line of teksti, without its line
// feed.
template <class Kasittelija>
void riveittain(std::string_view teksti, Kasittelija kasittele) {
  const char* p = teksti.data();
  const char* loppu = p + teksti.size();
  while (p < loppu) {
    const char* rivin_loppu =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(loppu - p)));
    if (rivin_loppu == nullptr) rivin_loppu = loppu;
    kasittele(p, rivin_loppu);
    p = rivin_loppu + 1;
  }
}

// Loads the database at polku into saannot; false when it cannot be read.
inline bool lataa(const char* polku, Saannot& saannot, std::string& sisalto) {
  if (!lue_tiedosto(polku, sisalto)) return false;
  riveittain(sisalto, [&saannot](const char* p, const char* loppu) {
    if (loppu > p && !(p[0] == '/' && p + 1 < loppu && p[1] == '/')) jasenna(saannot, p, loppu);
  });
  return true;
}

}  // namespace lattia

#endif
