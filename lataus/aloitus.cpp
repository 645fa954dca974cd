#include "lataus/aloitus.h"

#include <cerrno>
#include <cstring>

#include "util/nakyva.h"

namespace {

const char kSisennys[] = "  ";

// A bundled database that is there: where it is installed, under the prefix
// of this build or of the Debian package; else, for a build not installed,
// the clone's own, from its top folder or from the build folder in it, the
// two places a build is started from. Where none is, the path an install
// puts it in. No path of the build itself is kept in the program, so that
// a build does not depend on the folder it was made in.
std::string kannan_polku(Liitanta& liitanta) {
  const char* const polut[] = {MUUNNOS_ASENNETTU_KANTA, "/usr/share/muunnos/yksikot.txt",
                               "/usr/local/share/muunnos/yksikot.txt", "data/yksikot.txt",
                               "../data/yksikot.txt"};
  for (const char* polku : polut) {
    if (liitanta.onko_luettava(polku)) return polku;
  }
  return polut[0];
}

// The path as a word of a shell command: as it is when it holds only
// letters, digits and "/._-+,:=@%", otherwise between apostrophes.
std::string komennon_sanaksi(std::string_view polku) {
  const std::string_view turvalliset = "/._-+,:=@%";
  bool turvallinen = !polku.empty() && polku[0] != '-';
  for (const char merkki : polku) {
    const auto tavu = static_cast<unsigned char>(merkki);
    const bool kirjain = (tavu >= 'a' && tavu <= 'z') || (tavu >= 'A' && tavu <= 'Z');
    const bool numero = tavu >= '0' && tavu <= '9';
    if (!kirjain && !numero && turvalliset.find(merkki) == std::string_view::npos) {
      turvallinen = false;
    }
  }
  if (turvallinen) return std::string(polku);
  std::string sana = "'";
  for (const char merkki : polku)
    sana += merkki == '\'' ? std::string("'\\''") : std::string(1, merkki);
  return sana + "'";
}

// The common reasons in Finnish; any other in the system's words.
std::string syyn_teksti(int virhenumero) {
  switch (virhenumero) {
    case ENOENT:
      return "tiedostoa ei ole";
    case EACCES:
      return "lukuoikeus puuttuu";
    case EISDIR:
      return "polku on hakemisto";
    case ENOTDIR:
      return "polun alku ei ole hakemisto";
    default:
      return std::strerror(virhenumero);
  }
}

bool alkaa_bomilla(std::string_view rivi) { return rivi.substr(0, 3) == "\xEF\xBB\xBF"; }

}  // namespace

std::string kayttoohje(Liitanta& liitanta) {
  return kSisennys + std::string("käyttö: muunnos TIETOKANTA; ohje: man muunnos\n") + kSisennys +
         nakyvaksi("esim. muunnos " + kannan_polku(liitanta)) + "\n";
}

std::string avausvirheen_syy(std::string_view polku, int virhenumero) {
  return kSisennys + nakyvaksi("'" + std::string(polku) + "': " + syyn_teksti(virhenumero)) + "\n";
}

std::string hylatyn_rivin_vihje(std::string_view polku, std::size_t rivinumero,
                                std::string_view rivi) {
  std::string vihje;
  if (rivinumero == 1 && alkaa_bomilla(rivi)) {
    vihje += kSisennys;
    vihje += "rivin 1 alussa on tavujärjestysmerkki (BOM, U+FEFF): poista se\n";
  }
  // The error line shows the CR of a CRLF line end as ^M at the end of the
  // line, where it looks like the fault.
  if (!rivi.empty() && rivi.back() == '\r') {
    vihje += kSisennys;
    vihje += "rivin lopun ^M on CRLF-rivinvaihdon CR: se on sallittu eikä ole vian syy\n";
  }
  // The checker takes a word that begins with "-" for an option; after
  // "--" it is a name.
  const std::string valitsimet_loppuvat = !polku.empty() && polku[0] == '-' ? "-- " : "";
  return vihje + kSisennys +
         nakyvaksi("rivi " + std::to_string(rivinumero) + "; syy: muunnos-tarkista " +
                   valitsimet_loppuvat + komennon_sanaksi(polku)) +
         "\n";
}
