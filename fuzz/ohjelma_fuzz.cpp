// Fuzz target for the whole program. The input is a rule database, the line
// "%%", and request lines (without that line everything is database). The
// database is loaded from a memory file, then every request line is answered
// on its own and the dialogue is held over all of them, with the standard
// streams pointed at strings. Each request must give exactly one line on
// exactly one stream, and the dialogue must reach its end with the prompts
// and answers in order.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "front/pyynto.h"
#include "front/vuoropuhelu.h"
#include "fuzz/invarianssit.h"
#include "lataus/lataus.h"
#include "lataus/virhe.h"
#include "rules/saantokanta.h"
#include "tests/tuki/jarjestelma_testeille.h"
#include "tests/tuki/virran_ohjaus.h"

namespace {

const std::string kErotin = "\n%%\n";
const std::string kKehote = "muunnos> ";

// The lines as a line read delivers them: a last line without a line feed
// counts, the end after a final line feed does not.
std::vector<std::string> rivit(const std::string& teksti) {
  std::vector<std::string> tulos;
  std::istringstream virta(teksti);
  std::string rivi;
  while (std::getline(virta, rivi)) tulos.push_back(rivi);
  return tulos;
}

std::string muistitiedosto(const std::string& sisalto, int& kuvaaja) {
  std::string polku;
  kuvaaja = jarjestelma::avaa_muistitiedosto(polku);
  if (kuvaaja < 0) kaadu("muistitiedoston luonti epaonnistui");
  for (std::size_t kirjoitettu = 0; kirjoitettu < sisalto.size();) {
    const ssize_t n = write(kuvaaja, sisalto.data() + kirjoitettu, sisalto.size() - kirjoitettu);
    if (n <= 0) kaadu("muistitiedoston kirjoitus epaonnistui");
    kirjoitettu += static_cast<std::size_t>(n);
  }
  return polku;
}

// Every report names a line of the database, in file order.
void tarkista_latausvirheet(const std::string& virheet, const std::vector<std::string>& kantarivit,
                            const std::string& syote) {
  const std::string alku = ERR + "tietokannassa virheellinen rivi '";
  std::size_t seuraava = 0;
  for (const std::string& ilmoitus : rivit(virheet)) {
    while (seuraava < kantarivit.size() && alku + kantarivit[seuraava] + "'" != ilmoitus) {
      ++seuraava;
    }
    if (seuraava == kantarivit.size()) kaadu("outo latausilmoitus: " + ilmoitus, syote);
    ++seuraava;
  }
}

void lataa(Saantokanta& kanta, const std::string& sisalto, const std::string& syote) {
  int kuvaaja = -1;
  const std::string polku = muistitiedosto(sisalto, kuvaaja);
  std::ostringstream virheet;
  bool onnistui = false;
  {
    VirranOhjaus ohjaus(std::cerr, virheet.rdbuf());
    onnistui = lue_kanta(kanta, polku.c_str());
  }
  jarjestelma::sulje_muistitiedosto(kuvaaja, polku);
  if (!onnistui) kaadu("muistitiedoston lataus epaonnistui", syote);
  tarkista_latausvirheet(virheet.str(), rivit(sisalto), syote);
  const std::string rikko = invarianssirikko(kanta);
  if (!rikko.empty()) kaadu(rikko, syote);
}

struct Vastaus {
  std::string tuloste;
  std::string virheet;
};

void tarkista_vastaus(const Vastaus& v, const std::string& rivi) {
  const std::string& yksi = v.tuloste.empty() ? v.virheet : v.tuloste;
  if (v.tuloste.empty() == v.virheet.empty()) kaadu("vastaus ei ole yhdessa virrassa", rivi);
  if (yksi.size() < 2 || yksi.find('\n') != yksi.size() - 1)
    kaadu("vastaus ei ole yksi rivi", rivi);
  double a = 0;
  std::string b;
  std::string c;
  const std::string odotettu = jasentele_muunnos(rivi, a, b, c)
                                   ? ERR + "tuntematon muunnos '" + rivi + "'\n"
                                   : ERR + "virheellinen muunnospyyntö '" + rivi + "'\n";
  if (!v.virheet.empty() && v.virheet != odotettu) kaadu("outo virherivi: " + v.virheet, rivi);
}

Vastaus vastaa(const Saantokanta& kanta, const std::string& rivi) {
  std::ostringstream tuloste;
  std::ostringstream virheet;
  {
    VirranOhjaus ohjaus_cout(std::cout, tuloste.rdbuf());
    VirranOhjaus ohjaus_cerr(std::cerr, virheet.rdbuf());
    prosessoi_muunnos(kanta, rivi);
  }
  Vastaus v{tuloste.str(), virheet.str()};
  tarkista_vastaus(v, rivi);
  return v;
}

Vastaus pida(const Saantokanta& kanta, const std::string& pyynnot, const std::string& syote) {
  std::istringstream sisaan(pyynnot);
  std::ostringstream tuloste;
  std::ostringstream virheet;
  bool onnistui = false;
  {
    VirranOhjaus ohjaus_cin(std::cin, sisaan.rdbuf());
    VirranOhjaus ohjaus_cout(std::cout, tuloste.rdbuf());
    VirranOhjaus ohjaus_cerr(std::cerr, virheet.rdbuf());
    onnistui = pida_vuoropuhelu(kanta, jarjestelman_liitanta());
  }
  if (!onnistui) kaadu("vuoropuhelu ilmoitti tulostevirheen", syote);
  return {tuloste.str(), virheet.str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
  const std::string syote(reinterpret_cast<const char*>(data), koko);
  const std::size_t raja = syote.find(kErotin);
  const std::string kantaosa = syote.substr(0, raja);
  const std::string pyynnot = raja == std::string::npos ? "" : syote.substr(raja + kErotin.size());

  Saantokanta kanta;
  lataa(kanta, kantaosa, syote);
  Vastaus odotettu{kKehote, ""};
  for (const std::string& rivi : rivit(pyynnot)) {
    const Vastaus v = vastaa(kanta, rivi);
    odotettu.tuloste += v.tuloste + kKehote;
    odotettu.virheet += v.virheet;
  }
  odotettu.tuloste += "\n";
  const Vastaus saatu = pida(kanta, pyynnot, syote);
  if (saatu.tuloste != odotettu.tuloste) kaadu("vuoropuhelun tuloste poikkeaa", syote);
  if (saatu.virheet != odotettu.virheet) kaadu("vuoropuhelun virheet poikkeavat", syote);
  return 0;
}
