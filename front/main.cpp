// muunnos: converts values between units along chains of linear rules read
// from a database file, one request per line typed at the prompt.

#include <unistd.h>

#include <iostream>
#include <new>
#include <string>

#include "front/vuoropuhelu.h"
#include "lataus/lataus.h"
#include "rules/saantokanta.h"
#include "util/kuvaajapuskuri.h"
#include "util/nakyva.h"
#include "util/virhe.h"

namespace {

// std::cin reads through a buffer of the program's own over standard input
// for the whole run, so that the line reader sees what has been read with
// every standard library and flushes the answers once per batch, not once
// per line. At a terminal libedit reads the descriptor itself and std::cin
// is not used.
class OmaSyote {
 public:
  OmaSyote() : vanha(std::cin.rdbuf(&puskuri)) {}
  ~OmaSyote() { std::cin.rdbuf(vanha); }
  OmaSyote(const OmaSyote&) = delete;
  OmaSyote& operator=(const OmaSyote&) = delete;

 private:
  Kuvaajapuskuri puskuri{STDIN_FILENO};
  std::streambuf* vanha;
};

int aja(int argc, char** argv) {
  // The program's own text goes through the C++ streams only, so they need
  // not keep in step with C stdio and may keep buffers of their own: lines
  // are then read a buffer at a time instead of a character at a time. C
  // stdio is still written at a terminal, where libedit writes the prompt and
  // the line through it and util/riviedi.cpp writes the Tab list with fputc
  // and fputs; the screen keeps its order because the dialogue flushes
  // std::cout before each read of the editor. Standard error stays tied to
  // standard output, so answers are flushed before every error line;
  // standard input is untied, because the line reader flushes standard output
  // itself before it waits for input, and the tie would flush it again for
  // every line.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  const OmaSyote syote;
  // Quoted lines are shown in caret notation where they reach a terminal.
  aseta_paatteet(isatty(STDOUT_FILENO) == 1, isatty(STDERR_FILENO) == 1);
  Saantokanta kanta;
  const std::string parametrivirhe = "virheellinen määrä komentoriviparametreja";
  const std::string tulostevirhe = "tulosteen kirjoittaminen epäonnistui";

  if (argc != 2) {
    std::cerr << ERR << parametrivirhe << std::endl;
    return 1;
  }
  if (!lue_kanta(kanta, argv[1])) return 1;
  // Answers that could not be written must not pass for a successful run.
  if (!pida_vuoropuhelu(kanta)) {
    std::cerr << ERR << tulostevirhe << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace

// Loading and every request handle memory running out themselves; this is
// for what lies between them, such as setting up the dialogue.
int main(int argc, char** argv) {
  try {
    return aja(argc, argv);
  } catch (const std::bad_alloc&) {
    ilmoita_muistivirhe();
    return 1;
  }
}
