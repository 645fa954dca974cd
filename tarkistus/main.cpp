// muunnos-tarkista: checks a rule database of muunnos line by line and group
// by group, lists what one unit converts to, or shows the route muunnos
// takes between two units.

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "lataus/virhe.h"
#include "opastus/voikko.h"
#include "tarkistus/tarkistus.h"
#include "util/konsoli.h"
#include "util/liitanta.h"
#include "util/muistivara.h"
#include "util/nakyva.h"
#include "util/puskurit.h"

namespace {

constexpr int kVakavaVirhe = 2;

const char* const kKaytto = "käyttö: muunnos-tarkista [VALITSIN]... TIETOKANTA [YKSIKKÖ [TULOS]]";

void kirjoita_ohje() {
  std::cout << kKaytto << "\n\n"
            << "Tarkistaa muunnos-ohjelman sääntötietokannan TIETOKANTA. YKSIKÖN kanssa\n"
               "luettelee yksiköt, joihin YKSIKKÖ muuntuu, ja arvon 1 YKSIKKÖ kussakin;\n"
               "myös TULOKSEN kanssa näyttää reitin, jota muunnos kulkee yksiköstä YKSIKKÖ\n"
               "yksikköön TULOS.\n\n"
               "Valitsimet:\n"
               "  --muoto=MUOTO   havaintojen muoto: teksti (oletus), gcc (yksi rivi\n"
               "                  havaintoa kohden, editoreille) tai json\n"
               "  --vari=MILLOIN  värit: auto (oletus: päätteellä, ellei NO_COLOR ole\n"
               "                  asetettu), aina tai ei\n"
               "  --help          näytä tämä ohje ja lopeta\n"
               "  --version       näytä ohjelman versio ja lopeta\n"
               "  --              lopeta valitsimet: loput argumentit ovat nimiä, vaikka\n"
               "                  alkaisivat merkillä '-'\n\n"
               "Paluuarvo: 0, kun huomautettavaa ei ole; 1, kun tietokannassa on virheitä\n"
               "tai varoituksia, yksikköä ei ole tai reittiä ei ole; 2, kun tietokantaa ei\n"
               "voi lukea, komentorivi on virheellinen, muisti ei riitä tai tulosteen tai\n"
               "virherivin kirjoittaminen epäonnistuu.\n";
}

void kirjoita_versio() {
  std::cout << "muunnos-tarkista (muunnos) " MUUNNOS_VERSIO "\n"
            << "Lisenssi: MIT. Ohjelmaa saa käyttää, muuttaa ja levittää vapaasti; "
               "takuuta ei ole.\n";
}

int kayttovirhe(const std::string& viesti) {
  kirjoita_virheisiin(ERR + ohjausmerkit_nakyviin(std::cerr, viesti) + '\n' + kKaytto +
                      "\nLisätietoja: muunnos-tarkista --help\n");
  return kVakavaVirhe;
}

enum class Varit { auto_, aina, ei };

// The value of the option nimi ("--muoto=") in argumentti, if it is that
// option.
std::optional<std::string> arvo(const std::string& argumentti, const std::string& nimi) {
  if (argumentti.compare(0, nimi.size(), nimi) != 0) return std::nullopt;
  return argumentti.substr(nimi.size());
}

std::optional<Muoto> muodoksi(const std::string& arvo) {
  if (arvo == "teksti") return Muoto::teksti;
  if (arvo == "gcc") return Muoto::gcc;
  if (arvo == "json") return Muoto::json;
  return std::nullopt;
}

std::optional<Varit> variksi(const std::string& arvo) {
  if (arvo == "auto") return Varit::auto_;
  if (arvo == "aina") return Varit::aina;
  if (arvo == "ei") return Varit::ei;
  return std::nullopt;
}

// Colours only where asked, and by default only at a terminal where
// NO_COLOR is not set (to anything but the empty string); never in JSON.
Tulostustapa tulostustapa(Muoto muoto, Varit varit) {
  const bool paatteelle = onko_paatteelle(std::cout);
  const char* ei_varia = std::getenv("NO_COLOR");
  const bool oletus = paatteelle && (ei_varia == nullptr || *ei_varia == '\0');
  const bool varilla = varit == Varit::aina || (varit == Varit::auto_ && oletus);
  return {muoto, paatteelle, varilla && muoto != Muoto::json};
}

// The run the arguments ask for. Options may stand anywhere before "--".
int aja(int argc, char** argv, Liitanta& liitanta) {
  std::vector<std::string> nimet;
  bool ohje = false;
  bool versio = false;
  bool valitsimia = true;
  Muoto muoto = Muoto::teksti;
  Varit varit = Varit::auto_;
  for (int i = 1; i < argc; ++i) {
    const std::string argumentti = argv[i];
    if (!valitsimia || argumentti.empty() || argumentti[0] != '-') {
      nimet.push_back(argumentti);
    } else if (argumentti == "--") {
      valitsimia = false;
    } else if (argumentti == "--help") {
      ohje = true;
    } else if (argumentti == "--version") {
      versio = true;
    } else if (const auto m = arvo(argumentti, "--muoto=")) {
      const auto luettu = muodoksi(*m);
      if (!luettu) return kayttovirhe("tuntematon muoto '" + *m + "': teksti, gcc tai json");
      muoto = *luettu;
    } else if (const auto v = arvo(argumentti, "--vari=")) {
      const auto luettu = variksi(*v);
      if (!luettu) return kayttovirhe("tuntematon värien valinta '" + *v + "': auto, aina tai ei");
      varit = *luettu;
    } else {
      return kayttovirhe("tuntematon valitsin '" + argumentti + "'");
    }
  }
  if (ohje || versio) {
    ohje ? kirjoita_ohje() : kirjoita_versio();
    return 0;
  }
  switch (nimet.size()) {
    case 1:
      return tarkista_tietokanta(nimet[0].c_str(), std::cout, tulostustapa(muoto, varit), liitanta);
    case 2:
      return nayta_muunnokset(nimet[0].c_str(), nimet[1], std::cout, muoto, liitanta);
    case 3:
      return nayta_reitti(nimet[0].c_str(), nimet[1], nimet[2], std::cout, muoto, liitanta);
  }
  return kayttovirhe("virheellinen määrä komentoriviparametreja");
}

}  // namespace

int main(int argc, char** argv) {
  avaa_suljetut_vakiokuvaajat();
  if (!varaa_muistivara()) {
    ilmoita_muistivirhe();
    return kVakavaVirhe;
  }
  Liitanta& liitanta = jarjestelman_liitanta();
  // A write past the file-size limit then fails with EFBIG instead of
  // killing the process: the held findings stay in memory, and a report
  // that cannot be written is reported.
  struct sigaction ohita {};
  ohita.sa_handler = SIG_IGN;
  sigemptyset(&ohita.sa_mask);
  liitanta.kasittele(SIGXFSZ, &ohita, nullptr);
  aseta_paatteet(liitanta.onko_paate(STDOUT_FILENO), liitanta.onko_paate(STDERR_FILENO));
  aseta_voikon_liitanta(liitanta);
  int tila = kVakavaVirhe;
  try {
    // Only the C++ streams are written, so they may keep buffers of their
    // own; making those buffers allocates, and may run out of memory. The
    // report and the error lines go out through the system seam, which
    // waits out a non-blocking descriptor.
    std::ios::sync_with_stdio(false);
    const VirranTuloste tuloste(std::cout, liitanta, STDOUT_FILENO);
    const VirranVirheet virheet(std::cerr, liitanta, STDERR_FILENO);
    tila = aja(argc, argv, liitanta);
    std::cout.flush();
  } catch (const std::bad_alloc&) {
    ilmoita_muistivirhe();
    return kVakavaVirhe;
  } catch (...) {
    ilmoita_virhe("odottamaton virhe");
    return kVakavaVirhe;
  }
  // A report that could not be written must not pass for a clean database.
  if (!std::cout) {
    ilmoita_virhe("tulosteen kirjoittaminen epäonnistui");
    return kVakavaVirhe;
  }
  // So must a report whose error lines standard error did not take.
  return onko_virherivi_kadonnut() ? kVakavaVirhe : tila;
}
