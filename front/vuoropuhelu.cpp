#include "front/vuoropuhelu.h"

#include <unistd.h>

#include <iostream>
#include <new>
#include <string>

#include "front/pyynto.h"
#include "front/vihjerivit.h"
#include "lataus/virhe.h"
#include "opastus/vihje.h"
#include "util/muistivara.h"
#include "util/nakyva.h"
#include "util/rivinlukija.h"

#ifdef MUUNNOS_RIVIEDITORI
#include "paate/riviedi.h"
#include "front/taydennys.h"
#endif

namespace {

const char kKehote[] = "muunnos> ";

bool lopeta() {
  std::cout << std::endl;
  return !std::cout.fail();
}

// At a terminal an error line is followed by a line that says what went
// wrong, where that can be told; through a pipe or into a file the error
// line stands alone.
void kirjoita_vihje(const Saantokanta& kanta, const std::string& rivi, const Muunnospyynto& pyynto,
                    Liitanta& liitanta) {
  if (!onko_paatteelle(std::cerr)) return;
  const std::string teksti = vihje(kanta, rivi, pyynto);
  if (!teksti.empty()) kirjoita_virheisiin(vihjeen_tekstina(teksti, liitanta));
}

// Reads one request with lue (false at the end of input) and answers it, with a
// hint under a refusal; a line that katkaistu() says was too long to read whole
// is refused by its start, without a hint. Memory running out while the request
// is read or answered drops it, with its error line and the memory its line
// held; the dialogue goes on, since a later request may fit. False too once
// standard output has failed: no answer can reach it any more, and endless
// input would otherwise be read to no end.
template <class Lukija, class Katkaistu>
bool kasittele_pyynto(const Saantokanta& kanta, Liitanta& liitanta, std::string& rivi, Lukija&& lue,
                      Katkaistu&& katkaistu) {
  try {
    if (!lue(rivi)) return false;
    if (katkaistu()) {
      hylkaa_katkaistu_pyynto(rivi);
      return !std::cout.fail();
    }
    const Muunnospyynto pyynto = vastaa_muunnokseen(kanta, rivi);
    if (!pyynto.vastattu) kirjoita_vihje(kanta, rivi, pyynto, liitanta);
  } catch (const std::bad_alloc&) {
    std::string().swap(rivi);
    ilmoita_muistivirhe();
    // The room to report the next shortage, given back for this one.
    varaa_muistivara();
  }
  return !std::cout.fail();
}

bool lue_rivinlukijalla(const Saantokanta& kanta, Liitanta& liitanta) {
  std::string rivi;
  Rivinlukija lukija(std::cin, std::cout);
  auto lue = [&lukija](std::string& rivi) { return lukija.lue(rivi); };
  auto katkaistu = [&lukija] { return lukija.katkaistu(); };
  for (;;) {
    std::cout << kKehote;
    if (!kasittele_pyynto(kanta, liitanta, rivi, lue, katkaistu)) break;
  }
  return lopeta();
}

#ifdef MUUNNOS_RIVIEDITORI
// libedit writes the prompt and echoes the line itself, through C stdio;
// the answers still go through std::cout, which is flushed before each read
// so that they stand before the next prompt.
bool lue_editorilla(const Saantokanta& kanta, Liitanta& liitanta) {
  Riviedi editori(liitanta, kKehote, [&kanta](std::string_view ennen, bool toinen) {
    return taydenna(kanta, ennen, toinen);
  });
  if (!editori.kunnossa()) return lue_rivinlukijalla(kanta, liitanta);
  std::string rivi;
  auto lue = [&editori](std::string& rivi) { return editori.lue(rivi); };
  auto katkaistu = [] { return false; };
  for (;;) {
    std::cout.flush();
    if (!kasittele_pyynto(kanta, liitanta, rivi, lue, katkaistu)) break;
  }
  return lopeta();
}
#endif

}  // namespace

bool pida_vuoropuhelu(const Saantokanta& kanta, Liitanta& liitanta) {
#ifdef MUUNNOS_RIVIEDITORI
  if (liitanta.onko_paate(STDIN_FILENO) && liitanta.onko_paate(STDOUT_FILENO)) {
    return lue_editorilla(kanta, liitanta);
  }
#endif
  return lue_rivinlukijalla(kanta, liitanta);
}
