// The floor of a batch: what answering a batch of requests costs at the
// least with the rule base's data model and a fresh search per request.
// It loads the database as bench/lattia does (bench/lattiakanta.h), reads
// standard input whole, and answers each line "value source target" (one
// space between the three; the number read as the program reads it) by a
// depth-first search from the source unit that tries neighbours in byte
// order of their names and marks a unit for the rest of its search when it
// first reaches it, which finds the route muunnos finds. Each search starts
// afresh: its marks are a bit per node number of the node allocator,
// cleared before it, and its route a stack of positions in the rule maps.
// A neighbour is looked up in the outer map unless it is the unit before on
// the route. The value is carried along the route rule by rule and written
// with the program's number writer after the program's prompt, and the
// whole output leaves in one write at the end, as muunnos writes it through
// a pipe: the same bytes for a batch of answerable requests.
//
//   eralattia DATABASE < REQUESTS
//
// Exits with 1 where the database or the requests cannot be read or a
// request has no answer (a malformed line, no route): a batch of the
// benchmarks has none.

#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/lattiakanta.h"
#include "util/desimaali.h"
#include "util/luku.h"

namespace {

using lattia::Saannot;
using Yksikko = Saannot::value_type;

constexpr std::string_view kKehote = "muunnos> ";

// A unit on the route and the entry of its rule map being tried.
struct Kohta {
  const Yksikko* yksikko;
  lattia::Saantokartta::const_iterator seuraava;
};

class Haku {
 public:
  // Room for a route through every unit, which no route exceeds.
  explicit Haku(const Saannot& saannot) : saannot(saannot), reitti(saannot.size()) {}

  // Converts arvo from lahto to tulos; false when no route joins them.
  bool muunna(std::string_view lahto, std::string_view tulos, double& arvo) {
    const auto alku = saannot.find(Nimijarjestys::Avain(lahto));
    const auto kohde = saannot.find(Nimijarjestys::Avain(tulos));
    if (alku == saannot.end() || kohde == saannot.end()) return false;
    tyhjenna_merkit();
    merkitse(&*alku);
    reitti[0] = {&*alku, alku->second.begin()};
    pituus = 1;
    if (&*alku != &*kohde && !etsi(&*kohde)) return false;
    for (std::size_t i = 0; i + 1 < pituus; ++i) arvo = reitti[i].seuraava->second.laske_arvo(arvo);
    return true;
  }

 private:
  // Clears the words of marks that the search before set.
  void tyhjenna_merkit() {
    for (const std::size_t sana : asetetut) merkit[sana] = 0;
    asetetut.clear();
    merkit.resize((Saannot::allocator_type::raja() + 63) / 64, 0);
  }

  [[gnu::always_inline]] bool merkitse(const Yksikko* yksikko) {
    const std::size_t numero = Saannot::allocator_type::numero(yksikko);
    std::uint64_t& sana = merkit[numero / 64];
    const std::uint64_t bitti = std::uint64_t{1} << (numero % 64);
    if ((sana & bitti) != 0) return false;
    if (sana == 0) asetetut.push_back(numero / 64);
    sana |= bitti;
    return true;
  }

  // The unit of that name: lower_bound() and one test of equality.
  [[gnu::always_inline]] const Yksikko* hae(const std::string& nimi) const {
    const auto kohta = saannot.lower_bound(Nimijarjestys::Avain(nimi));
    return kohta != saannot.end() && Nimijarjestys::samat(kohta->first, nimi) ? &*kohta : nullptr;
  }

  // The unit before the top of the route is marked, and in a tree it is the
  // only marked neighbour: recognised by its name, it costs no lookup.
  [[gnu::always_inline]] bool edellinen(const std::string& nimi) const {
    return pituus >= 2 && Nimijarjestys::samat(reitti[pituus - 2].yksikko->first, nimi);
  }

  // Out of line, so that the loop is compiled alone and not into each
  // caller.
  [[gnu::noinline]] bool etsi(const Yksikko* kohde) {
    while (pituus > 0) {
      Kohta& kohta = reitti[pituus - 1];
      if (kohta.seuraava == kohta.yksikko->second.end()) {
        if (--pituus > 0) ++reitti[pituus - 1].seuraava;
        continue;
      }
      const std::string& nimi = kohta.seuraava->first;
      const Yksikko* naapuri = edellinen(nimi) ? nullptr : hae(nimi);
      if (naapuri == nullptr || !merkitse(naapuri)) {
        ++kohta.seuraava;
        continue;
      }
      reitti[pituus++] = {naapuri, naapuri->second.begin()};
      if (naapuri == kohde) return true;
    }
    return false;
  }

  const Saannot& saannot;
  std::vector<std::uint64_t> merkit;
  std::vector<std::size_t> asetetut;
  std::vector<Kohta> reitti;
  std::size_t pituus = 0;
};

// One request line answered onto vastaukset; false when it has no answer.
bool vastaa(Haku& haku, const char* p, const char* loppu, std::string& vastaukset) {
  const std::string_view luku = lattia::sana(p, loppu);
  double arvo = 0;
  if (desimaalin_pituus(luku) != luku.size() || !muunna_desimaali(luku, arvo)) return false;
  if (p == loppu) return false;
  const std::string_view lahto = lattia::sana(++p, loppu);
  if (p == loppu) return false;
  const std::string_view tulos = lattia::sana(++p, loppu);
  if (!haku.muunna(lahto, tulos, arvo)) return false;
  char teksti[kLuvunPituus + 1];
  const std::size_t pituus = kirjoita_luku(teksti, arvo);
  teksti[pituus] = '\n';
  vastaukset.append(teksti, pituus + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string sisalto;
  Saannot saannot;
  if (argc != 2 || !lattia::lataa(argv[1], saannot, sisalto)) return 1;
  std::string pyynnot;
  if (!lattia::lue_loppuun(STDIN_FILENO, pyynnot)) return 1;
  Haku haku(saannot);
  std::string vastaukset;
  bool kaikki = true;
  lattia::riveittain(pyynnot, [&](const char* p, const char* loppu) {
    vastaukset += kKehote;
    kaikki = vastaa(haku, p, loppu, vastaukset) && kaikki;
  });
  vastaukset += kKehote;
  vastaukset += '\n';
  const ssize_t kirjoitettu = ::write(STDOUT_FILENO, vastaukset.data(), vastaukset.size());
  return kaikki && kirjoitettu == static_cast<ssize_t>(vastaukset.size()) ? 0 : 1;
}
