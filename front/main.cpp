// muunnos: converts values between units along chains of linear rules read
// from a database file, one request per line typed at the prompt.

#include <unistd.h>

#include <iostream>
#include <new>
#include <string>

#include "front/vihjerivit.h"
#include "front/vuoropuhelu.h"
#include "lataus/aloitus.h"
#include "lataus/lataus.h"
#include "lataus/virhe.h"
#include "opastus/voikko.h"
#include "rules/saantokanta.h"
#include "util/konsoli.h"
#include "util/liitanta.h"
#include "util/muistivara.h"
#include "util/nakyva.h"
#include "util/puskurit.h"

namespace {

int aja(int argc, char** argv) {
  // Standard input and output are read and written through buffers of the
  // program's own (below), so the streams are left synchronised with C
  // stdio: unsynchronised, each of the six narrow and wide standard streams
  // would get a file buffer of its own, allocated at start-up and never used.
  // C stdio is written at a terminal, where libedit writes the prompt and
  // the line through it and paate/riviedi.cpp writes the Tab list with fputc
  // and fputs; the screen keeps its order because the dialogue flushes
  // std::cout before each read of the editor. Standard error stays tied to
  // standard output, so answers are flushed before every error line;
  // standard input is untied, because the line reader flushes standard output
  // itself before it waits for input, and the tie would flush it again for
  // every line.
  std::cin.tie(nullptr);
  // std::cin reads through a buffer of the program's own over standard
  // input for the whole run, so that the line reader sees what has been
  // read with every standard library and flushes the answers once per
  // batch, not once per line; at a terminal libedit reads the descriptor
  // itself and std::cin is not used. std::cout writes through a buffer of
  // the program's own, so that answers leave in the same large pieces with
  // every standard library; it is flushed before the line reader waits for
  // input, before every error line (standard error is tied to it), before
  // each read of the line editor, and at the end. Standard error writes
  // each error line at once, through the same seam. The buffers are static,
  // for the whole run: in a frame of the stack, the stack clash protection
  // would touch every page of them at start-up; on the heap a batch of
  // short requests runs some 4 % slower, and freeing them gathers up the
  // heap's small blocks. They go after main() returns, before the standard
  // streams do, and std::cout is flushed then.
  Liitanta& liitanta = jarjestelman_liitanta();
  static const VirranSyote syote(std::cin, liitanta, STDIN_FILENO);
  static const VirranTuloste tuloste(std::cout, liitanta, STDOUT_FILENO);
  static const VirranVirheet virheet(std::cerr, liitanta, STDERR_FILENO);
  // Quoted lines are shown in caret notation where they reach a terminal.
  aseta_paatteet(liitanta.onko_paate(STDOUT_FILENO), liitanta.onko_paate(STDERR_FILENO));
  aseta_voikon_liitanta(liitanta);
  Saantokanta kanta;
  const std::string parametrivirhe = "virheellinen määrä komentoriviparametreja";
  const std::string tulostevirhe = "tulosteen kirjoittaminen epäonnistui";

  // At a terminal the design's error lines are followed by how the program
  // is called: for a wrong number of arguments, and for an option such as
  // --help that names no database.
  const bool ohjeeksi = onko_paatteelle(std::cerr);
  if (argc != 2) {
    ilmoita_virhe(parametrivirhe);
    if (ohjeeksi) kirjoita_virheisiin(rivitetty(kayttoohje(liitanta), liitanta));
    return 1;
  }
  if (!lue_kanta(kanta, argv[1], liitanta)) {
    if (ohjeeksi && argv[1][0] == '-') {
      kirjoita_virheisiin(rivitetty(kayttoohje(liitanta), liitanta));
    }
    return 1;
  }
  // Answers that could not be written must not pass for a successful run.
  if (!pida_vuoropuhelu(kanta, liitanta)) {
    ilmoita_virhe(tulostevirhe);
    return 1;
  }
  return 0;
}

}  // namespace

// Loading and every request handle memory running out themselves; this is
// for what lies between them, such as setting up the dialogue. No other
// exception is thrown on purpose, but one that is must still end the run
// with an error line, not with the runtime's abort.
// An error line that standard error did not take fails a run that would
// otherwise succeed, as a lost line of standard output does: the dialogue
// went on, since its answers may still have reached standard output.
int main(int argc, char** argv) {
  avaa_suljetut_vakiokuvaajat();
  if (!varaa_muistivara()) {
    ilmoita_muistivirhe();
    return 1;
  }
  int tila = 1;
  try {
    tila = aja(argc, argv);
  } catch (const std::bad_alloc&) {
    ilmoita_muistivirhe();
  } catch (...) {
    ilmoita_virhe("odottamaton virhe");
  }
  return tila == 0 && onko_virherivi_kadonnut() ? 1 : tila;
}
