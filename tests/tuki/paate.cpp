#include "tests/tuki/paate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include "tests/tuki/jarjestelma_testeille.h"

namespace {

using Kello = std::chrono::steady_clock;

// In the child: the terminal becomes the controlling terminal of a new
// session and the program's streams, except those redirected to files.
[[noreturn]] void kaynnista(int laite, const Paateasetukset& asetukset, char* const* argv) {
  if (setsid() < 0 || !jarjestelma::ota_ohjaavaksi(laite)) _exit(126);
  int sisaan = laite;
  int ulos = laite;
  if (!asetukset.syotepolku.empty()) sisaan = open(asetukset.syotepolku.c_str(), O_RDONLY);
  if (!asetukset.tulostepolku.empty()) {
    ulos = open(asetukset.tulostepolku.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  if (sisaan < 0 || ulos < 0 || dup2(sisaan, 0) < 0 || dup2(ulos, 1) < 0 || dup2(laite, 2) < 0) {
    _exit(126);
  }
  for (const int kuvaaja : {sisaan, ulos, laite}) {
    if (kuvaaja > 2) close(kuvaaja);
  }
  setenv("TERM", "xterm", 1);
  execvp(argv[0], argv);
  _exit(127);
}

}  // namespace

Paate::Paate(const std::vector<std::string>& komento, const Paateasetukset& asetukset) {
  if (!jarjestelma::avaa_pty(isanta, laite, 24, 80)) return;
  alkutila = tila();
  std::vector<std::string> sanat = komento;
  std::vector<char*> argv;
  for (std::string& sana : sanat) argv.push_back(sana.data());
  argv.push_back(nullptr);
  lapsi = fork();
  if (lapsi == 0) {
    close(isanta);
    kaynnista(laite, asetukset, argv.data());
  }
}

Paate::~Paate() {
  if (lapsi > 0) {
    kill(lapsi, SIGKILL);
    int tila = 0;
    waitpid(lapsi, &tila, 0);
  }
  if (isanta >= 0) close(isanta);
  if (laite >= 0) close(laite);
}

bool Paate::kirjoita(std::string_view nappaimet) {
  while (!nappaimet.empty()) {
    const ssize_t kirjoitettu = write(isanta, nappaimet.data(), nappaimet.size());
    if (kirjoitettu < 0 && errno == EINTR) continue;
    if (kirjoitettu <= 0) return false;
    nappaimet.remove_prefix(static_cast<std::size_t>(kirjoitettu));
  }
  return true;
}

bool Paate::lue(int millisekunteja) {
  pollfd odotettava{isanta, POLLIN, 0};
  const int valmiina = poll(&odotettava, 1, millisekunteja);
  if (valmiina < 0) return errno == EINTR;
  if (valmiina == 0) return true;
  char puskuri[4096];
  const ssize_t saatu = read(isanta, puskuri, sizeof puskuri);
  if (saatu <= 0) return false;
  luettu.append(puskuri, static_cast<std::size_t>(saatu));
  return true;
}

bool Paate::odota(std::string_view teksti, int sekunteja) {
  const auto raja = Kello::now() + std::chrono::seconds(sekunteja);
  for (;;) {
    const std::size_t loyto = luettu.find(teksti, kohta);
    if (loyto != std::string::npos) {
      kohta = loyto + teksti.size();
      return true;
    }
    if (Kello::now() > raja || !lue(100)) return false;
  }
}

bool Paate::odota_merkkitilaa(int sekunteja) {
  const auto raja = Kello::now() + std::chrono::seconds(sekunteja);
  while ((tila().c_lflag & ICANON) != 0) {
    if (Kello::now() > raja || !lue(10)) return false;
  }
  return true;
}

bool Paate::laheta(int signaali) { return lapsi > 0 && kill(lapsi, signaali) == 0; }

int Paate::lopetus(int& signaali, int sekunteja) {
  signaali = 0;
  const auto raja = Kello::now() + std::chrono::seconds(sekunteja);
  int tila = 0;
  pid_t valmis = 0;
  while ((valmis = waitpid(lapsi, &tila, WNOHANG)) == 0 && Kello::now() < raja) lue(50);
  if (valmis != lapsi) return -1;
  lapsi = -1;
  // The terminal stays open on this side, so what is left is read until
  // nothing more comes.
  std::size_t ennen = 0;
  do {
    ennen = luettu.size();
    lue(50);
  } while (luettu.size() != ennen);
  if (WIFSIGNALED(tila)) signaali = WTERMSIG(tila);
  return WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
}

termios Paate::tila() const {
  termios nyt{};
  tcgetattr(laite, &nyt);
  return nyt;
}

bool sama_tila(const termios& eka, const termios& toka) {
  return eka.c_iflag == toka.c_iflag && eka.c_oflag == toka.c_oflag &&
         eka.c_cflag == toka.c_cflag && eka.c_lflag == toka.c_lflag &&
         std::memcmp(eka.c_cc, toka.c_cc, sizeof eka.c_cc) == 0;
}
