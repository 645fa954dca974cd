#include "front/vuoropuhelu.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "front/pyynto.h"
#include "util/rivinlukija.h"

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

bool lue_rivinlukijalla(const Saantokanta& kanta) {
  std::string rivi;
  Rivinlukija lukija(std::cin, std::cout);
  for (;;) {
    std::cout << kKehote;
    if (!lukija.lue(rivi)) break;
    prosessoi_muunnos(kanta, rivi);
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
  for (;;) {
    std::cout.flush();
    if (!editori.lue(rivi)) break;
    prosessoi_muunnos(kanta, rivi);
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
