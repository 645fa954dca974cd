// muunnos: converts values between units along chains of linear rules read
// from a database file, one request per line typed at the prompt.

#include <iostream>
#include <string>

#include "front/lataus.h"
#include "front/pyynto.h"
#include "front/virhe.h"
#include "rules/saantokanta.h"
#include "util/konsoli.h"

int main(int argc, char** argv) {
  // The program uses no C stdio, so the standard streams may keep buffers of
  // their own: lines are then read a buffer at a time instead of a character
  // at a time. The ties stay, so output is still flushed before every read
  // and before every error line.
  std::ios::sync_with_stdio(false);
  Saantokanta kanta;
  std::string rivi;
  const std::string parametrivirhe = "virheellinen määrä komentoriviparametreja";
  const std::string kehote = "muunnos> ";

  if (argc != 2) {
    std::cerr << ERR << parametrivirhe << std::endl;
    return 1;
  }
  if (!lue_kanta(kanta, argv[1])) return 1;
  while (kysy(kehote, rivi)) prosessoi_muunnos(kanta, rivi);
  std::cout << std::endl;
  return 0;
}
