#include "front/lataus.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <string_view>

#include "front/virhe.h"
#include "util/teksti.h"

namespace {

bool onko_kommentti(std::string_view rivi) {
  return rivi.size() >= 2 && rivi.compare(0, 2, "//") == 0;
}

void ilmoita_avausvirhe() { std::cerr << ERR << "tietokannan avaaminen epäonnistui" << std::endl; }

// Reads from kuvaaja until the end, into sisalto from its size on, growing
// it as needed. False on a read error, such as reading a directory.
bool lue_loppuun(int kuvaaja, std::string& sisalto, std::size_t luettu) {
  for (;;) {
    if (luettu == sisalto.size()) sisalto.resize(sisalto.size() * 2 + 4096);
    const ssize_t saatu = ::read(kuvaaja, &sisalto[luettu], sisalto.size() - luettu);
    if (saatu == 0) break;
    if (saatu < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    luettu += static_cast<std::size_t>(saatu);
  }
  sisalto.resize(luettu);
  return true;
}

// The whole file in one string: one read for a regular file, whose size is
// known before it (one byte more, to see the end in the same call), more
// for anything else. A stream and getline() would copy every byte twice
// more and cost a call per byte of the line.
bool lue_tiedosto(const char* polku, std::string& sisalto) {
  const int kuvaaja = ::open(polku, O_RDONLY | O_CLOEXEC);
  if (kuvaaja < 0) return false;
  struct stat tiedot {};
  std::size_t arvio = 0;
  if (::fstat(kuvaaja, &tiedot) == 0 && S_ISREG(tiedot.st_mode)) {
    arvio = static_cast<std::size_t>(tiedot.st_size) + 1;
  }
  sisalto.resize(arvio);
  const bool onnistui = lue_loppuun(kuvaaja, sisalto, 0);
  ::close(kuvaaja);
  return onnistui;
}

// Reads the file and hands every rule line to kasittele as views of the
// line as read and of the trimmed line, counting in riveja every line, the
// skipped ones too. The one reading and cutting of a database file, behind
// both lue_saantorivit() and lue_kanta().
template <class Kasittelija>
bool kay_saantorivit(const char* polku, Kasittelija&& kasittele, std::size_t& riveja) {
  riveja = 0;
  std::string sisalto;
  // A file that opens but cannot be read, such as a directory, must not pass
  // for an empty database.
  if (!lue_tiedosto(polku, sisalto)) {
    ilmoita_avausvirhe();
    return false;
  }
  std::size_t alku = 0;
  while (alku < sisalto.size()) {
    std::size_t loppu = sisalto.find('\n', alku);
    if (loppu == std::string::npos) loppu = sisalto.size();
    const std::string_view luettu(sisalto.data() + alku, loppu - alku);
    alku = loppu + 1;
    ++riveja;
    const std::string_view rajattu = karsi_valit(luettu);
    if (rajattu.empty() || onko_kommentti(rajattu)) continue;
    kasittele(riveja, luettu, rajattu);
  }
  return true;
}

}  // namespace

// The lines are copied into strings kept for the whole file, so a line
// longer than the short-string buffer does not cost an allocation.
bool lue_saantorivit(const char* polku, const Rivinkasittelija& kasittele, std::size_t& riveja) {
  std::string rivi;
  std::string siistitty;
  return kay_saantorivit(
      polku,
      [&](std::size_t numero, std::string_view luettu, std::string_view rajattu) {
        rivi.assign(luettu);
        siistitty.assign(rajattu);
        kasittele(numero, rivi, siistitty);
      },
      riveja);
}

// The line as read is needed only for a report, so only the trimmed line is
// copied.
bool lue_kanta(Saantokanta& kanta, const char* polku) {
  std::size_t riveja = 0;
  std::string siistitty;
  return kay_saantorivit(
      polku,
      [&](std::size_t, std::string_view luettu, std::string_view rajattu) {
        siistitty.assign(rajattu);
        if (!kanta.jasentele_saanto(siistitty)) {
          std::cerr << ERR << "tietokannassa virheellinen rivi '" << luettu << "'" << std::endl;
        }
      },
      riveja);
}
