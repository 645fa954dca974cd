// The floor of start-up: what loading a database costs at the least with
// the rule base's data model. Reads the file, splits it into lines, parses
// the factor form "T = k * S + a" and the alias form "T = S" minimally (one
// space around each sign, as the benchmark databases write them; no
// checks of names or numbers), stores every rule and its inverse in the
// same two map levels, with the same comparator and node allocator and the
// same lookups, destroys them and exits. Timed beside muunnos' start-up
// with empty input, it tells what of that start-up is above the data
// model's own cost.
//
//   lattia DATABASE

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "rules/nimijarjestys.h"
#include "rules/saanto.h"
#include "rules/solmuvaraaja.h"
#include "util/desimaali.h"

namespace {

using Saantokartta = std::map<std::string, Saanto, Nimijarjestys,
                              Solmuvaraaja<std::pair<const std::string, Saanto>>>;
using Saannot = std::map<std::string, Saantokartta, Nimijarjestys,
                         Solmuvaraaja<std::pair<const std::string, Saantokartta>>>;

bool lue(const char* polku, std::string& sisalto) {
  const int kuvaaja = ::open(polku, O_RDONLY);
  if (kuvaaja < 0) return false;
  struct stat tiedot {};
  ::fstat(kuvaaja, &tiedot);
  sisalto.resize(static_cast<std::size_t>(tiedot.st_size));
  std::size_t luettu = 0;
  while (luettu < sisalto.size()) {
    const ssize_t saatu = ::read(kuvaaja, &sisalto[luettu], sisalto.size() - luettu);
    if (saatu <= 0) break;
    luettu += static_cast<std::size_t>(saatu);
  }
  ::close(kuvaaja);
  return luettu == sisalto.size();
}

// rule from lahto to tulos, unless that direction has one.
void lisaa(Saannot& saannot, std::string_view lahto, std::string_view tulos, const Saanto& saanto) {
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

// The number up to the next space or the end, converted as the program
// converts it.
double luku(const char*& p, const char* loppu) {
  const char* alku = p;
  while (p < loppu && *p != ' ') ++p;
  double arvo = 0;
  muunna_desimaali(std::string_view(alku, static_cast<std::size_t>(p - alku)), arvo);
  return arvo;
}

void jasenna(Saannot& saannot, const char* p, const char* loppu) {
  const char* tulos = p;
  while (p < loppu && *p != ' ') ++p;
  const std::string_view t(tulos, static_cast<std::size_t>(p - tulos));
  p += 3;  // " = "
  if (p >= loppu) return;
  double kerroin = 1;
  double lisays = 0;
  if (static_cast<unsigned char>((static_cast<unsigned char>(*p) | 0x20) - 'a') >= 26) {
    kerroin = luku(p, loppu);
    p += 3;  // " * "
  }
  const char* lahto = p;
  while (p < loppu && *p != ' ') ++p;
  const std::string_view s(lahto, static_cast<std::size_t>(p - lahto));
  if (p + 3 < loppu) {
    const bool miinus = p[1] == '-';
    p += 3;
    lisays = luku(p, loppu);
    if (miinus) lisays = -lisays;
  }
  const Saanto saanto(kerroin, lisays);
  lisaa(saannot, s, t, saanto);
  lisaa(saannot, t, s, saanto.kaanteissaanto());
}

}  // namespace

int main(int argc, char** argv) {
  std::string sisalto;
  if (argc != 2 || !lue(argv[1], sisalto)) return 1;
  Saannot saannot;
  const char* p = sisalto.data();
  const char* loppu = p + sisalto.size();
  while (p < loppu) {
    const char* rivin_loppu =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(loppu - p)));
    if (rivin_loppu == nullptr) rivin_loppu = loppu;
    if (rivin_loppu > p && !(p[0] == '/' && p + 1 < rivin_loppu && p[1] == '/')) {
      jasenna(saannot, p, rivin_loppu);
    }
    p = rivin_loppu + 1;
  }
  return saannot.empty() ? 1 : 0;
}
