#include "front/vuoropuhelu.h"

#include <unistd.h>

#include <iostream>
#include <new>
#include <string>

#include "front/pyynto.h"
#include "util/rivinlukija.h"
#include "util/virhe.h"

#ifdef MUUNNOS_RIVIEDITORI
#include "front/taydennys.h"
#include "util/riviedi.h"
#endif

namespace {

const char kKehote[] = "muunnos> ";

bool lopeta() {
  std::cout << std::endl;
  return !std::cout.fail();
}

// Reads one request with lue (false at the end of input) and answers it.
// Memory running out while the request is read or answered drops it, with
// its error line and the memory its line held; the dialogue goes on, since
// a later request may fit.
template <class Lukija>
bool kasittele_pyynto(const Saantokanta& kanta, std::string& rivi, Lukija&& lue) {
  try {
    if (!lue(rivi)) return false;
    prosessoi_muunnos(kanta, rivi);
  } catch (const std::bad_alloc&) {
    std::string().swap(rivi);
    ilmoita_muistivirhe();
  }
  return true;
}

bool lue_rivinlukijalla(const Saantokanta& kanta) {
  std::string rivi;
  Rivinlukija lukija(std::cin, std::cout);
  auto lue = [&lukija](std::string& rivi) { return lukija.lue(rivi); };
  for (;;) {
    std::cout << kKehote;
    if (!kasittele_pyynto(kanta, rivi, lue)) break;
  }
  return lopeta();
}

#ifdef MUUNNOS_RIVIEDITORI
// libedit writes the prompt and echoes the line itself, through C stdio;
// the answers still go through std::cout, which is flushed before each read
// so that they stand before the next prompt.
bool lue_editorilla(const Saantokanta& kanta) {
  Riviedi editori(kKehote, [&kanta](std::string_view ennen, bool toinen) {
    return taydenna(kanta, ennen, toinen);
  });
  if (!editori.kunnossa()) return lue_rivinlukijalla(kanta);
  std::string rivi;
  auto lue = [&editori](std::string& rivi) { return editori.lue(rivi); };
  for (;;) {
    std::cout.flush();
    if (!kasittele_pyynto(kanta, rivi, lue)) break;
  }
  return lopeta();
}
#endif

}  // namespace

bool pida_vuoropuhelu(const Saantokanta& kanta) {
#ifdef MUUNNOS_RIVIEDITORI
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) return lue_editorilla(kanta);
#endif
  return lue_rivinlukijalla(kanta);
}
