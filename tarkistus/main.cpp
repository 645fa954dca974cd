// muunnos-tarkista: checks a rule database of muunnos line by line and group
// by group, or shows the route muunnos takes between two units.

#include <unistd.h>

#include <iostream>

#include "util/virhe.h"
#include "tarkistus/tarkistus.h"
#include "util/nakyva.h"

int main(int argc, char** argv) {
  aseta_paatteet(isatty(STDOUT_FILENO) == 1, isatty(STDERR_FILENO) == 1);
  if (argc == 2) return tarkista_tietokanta(argv[1], std::cout);
  if (argc == 4) return nayta_reitti(argv[1], argv[2], argv[3], std::cout);
  std::cerr << ERR << "virheellinen määrä komentoriviparametreja" << std::endl;
  std::cerr << "käyttö: muunnos-tarkista TIETOKANTA [LAHTO TULOS]" << std::endl;
  return 2;
}
