/*
 * Gives the child plain files instead of pipes, so that the parent can wait first and read
 * afterwards without a full pipe stalling the child. aja_ohjelma() chooses the paths, writes the
 * input and builds the argument vector, then forks. The child goes into kaynnista() and does not
 * come back from it; the parent goes into odota() and reads the output files only once the child
 * has ended.
 */
#include "tests/tuki/ohjelma_ajo.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>

namespace {

// The paths of the child's three streams.
struct Virtapolut {
  std::string sisaan;
  std::string ulos;
  std::string virhe;
};

Virtapolut virtapolut(const TilapainenKansio& kansio, const Ajoasetukset& asetukset) {
  Virtapolut polut{kansio.tiedosto("syote").string(), kansio.tiedosto("tuloste").string(),
                   kansio.tiedosto("virheet").string()};
  if (!asetukset.tulostepolku.empty()) polut.ulos = asetukset.tulostepolku;
  return polut;
}

// The argument vector for execvp, pointing into sanat.
std::vector<char*> argumenttivektori(std::vector<std::string>& sanat) {
  // The pointers hold only while sanat is neither changed nor destroyed; execvp() finds the end by
  // the null pointer.
  std::vector<char*> argv;
  for (std::string& sana : sanat) argv.push_back(sana.data());
  argv.push_back(nullptr);
  return argv;
}

// In the child: sets up the three streams and starts the program. Only
// calls that are safe between fork and exec.
[[noreturn]] void kaynnista(const Virtapolut& polut, bool suljettu, bool yhdessa,
                            char* const* argv) {
  signaalit_oletuksiin();
  const int tila = O_WRONLY | O_CREAT | O_TRUNC;
  const int sisaan = open(polut.sisaan.c_str(), O_RDONLY);
  const int ulos = open(polut.ulos.c_str(), tila, 0600);
  // One shared descriptor means one shared file offset, so output and errors follow each other in
  // the file; opening it twice would let them overwrite each other.
  const int virhe = yhdessa ? ulos : open(polut.virhe.c_str(), tila, 0600);
  if (sisaan < 0 || ulos < 0 || virhe < 0 || dup2(sisaan, 0) < 0 || dup2(ulos, 1) < 0 ||
      dup2(virhe, 2) < 0) {
    // _exit() skips the exit handlers and stdio buffers copied from the parent. Status 126 means
    // the streams failed, 127 below that exec did.
    _exit(126);
  }
  close(sisaan);
  close(ulos);
  if (!yhdessa) close(virhe);
  // Closed last, since dup2() above would open it again. With yhdessa, descriptor 2 is a copy of
  // its own and still reaches the file.
  if (suljettu) close(1);
  execvp(argv[0], argv);
  const char viesti[] = "ohjelma_ajo: exec failed\n";
  const ssize_t kirjoitettu = write(2, viesti, sizeof viesti - 1);
  (void)kirjoitettu;
  _exit(127);
}

// Waits for the child and records how it ended; false if waiting failed.
bool odota(pid_t lapsi, Ajo& ajo) {
  int tila = 0;
  pid_t odotettu;
  do {
    odotettu = waitpid(lapsi, &tila, 0);
  } while (odotettu < 0 && errno == EINTR);
  if (odotettu != lapsi) return false;
  // Without WUNTRACED only an end is reported, so one of these holds and the other field keeps its
  // starting value.
  if (WIFEXITED(tila)) ajo.tila = WEXITSTATUS(tila);
  if (WIFSIGNALED(tila)) ajo.signaali = WTERMSIG(tila);
  return true;
}

}  // namespace

void signaalit_oletuksiin() {
  struct sigaction oletus {};
  oletus.sa_handler = SIG_DFL;
  sigemptyset(&oletus.sa_mask);
  for (const int signaali :
       {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGTERM, SIGHUP, SIGCHLD, SIGPIPE}) {
    sigaction(signaali, &oletus, nullptr);
  }
  sigset_t ei_yhtaan;
  sigemptyset(&ei_yhtaan);
  sigprocmask(SIG_SETMASK, &ei_yhtaan, nullptr);
}

std::vector<std::string> kaaren_sanat() {
  std::vector<std::string> sanat;
  const char* kaare = std::getenv("MUUNNOS_TESTIKAARE");
  if (kaare == nullptr) return sanat;
  std::istringstream virta(kaare);
  // Quotes have no meaning here: valgrind "a b" gives three words.
  for (std::string sana; virta >> sana;) sanat.push_back(sana);
  return sanat;
}

Ajo aja_ohjelma(const TilapainenKansio& kansio, const std::vector<std::string>& komento,
                const Ajoasetukset& asetukset) {
  Ajo ajo;
  const Virtapolut polut = virtapolut(kansio, asetukset);
  if (!kirjoita_tiedosto(polut.sisaan, asetukset.syote)) return ajo;
  // Everything the child needs is prepared before the fork.
  std::vector<std::string> sanat;
  if (asetukset.kaarella) sanat = kaaren_sanat();
  sanat.insert(sanat.end(), komento.begin(), komento.end());
  const std::vector<char*> argv = argumenttivektori(sanat);
  const pid_t lapsi = fork();
  if (lapsi == 0) {
    kaynnista(polut, asetukset.tuloste_suljettu, asetukset.virheet_tulosteeseen, argv.data());
  }
  if (lapsi < 0 || !odota(lapsi, ajo)) return ajo;
  // A child that failed in kaynnista() counts as started too; only ajo.tila, 126 or 127, tells of
  // it.
  ajo.kaynnistyi = true;
  const bool talteen = asetukset.tulostepolku.empty() && !asetukset.tuloste_suljettu;
  if (talteen) ajo.tuloste = lue_tiedosto(polut.ulos);
  if (!asetukset.virheet_tulosteeseen) ajo.virheet = lue_tiedosto(polut.virhe);
  return ajo;
}

Ajo aja_ohjelma(const TilapainenKansio& kansio, const std::vector<std::string>& komento,
                const std::string& syote) {
  Ajoasetukset asetukset;
  asetukset.syote = syote;
  return aja_ohjelma(kansio, komento, asetukset);
}
