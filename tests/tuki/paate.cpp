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
#include "tests/tuki/ohjelma_ajo.h"

namespace {

using Kello = std::chrono::steady_clock;

// Milliseconds until raja, at least 0, for poll().
int jaljella(Kello::time_point raja) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(raja - Kello::now());
  return ms.count() < 0 ? 0 : static_cast<int>(ms.count());
}

Kello::time_point kuluttua(int sekunteja) { return Kello::now() + std::chrono::seconds(sekunteja); }

bool ilmoita(int kuvaaja, int luku) {
  ssize_t kirjoitettu = 0;
  do {
    kirjoitettu = write(kuvaaja, &luku, sizeof luku);
  } while (kirjoitettu < 0 && errno == EINTR);
  return kirjoitettu == static_cast<ssize_t>(sizeof luku);
}

// In the program's process: its own process group, made the terminal's
// foreground group as a shell does for a job (with SIGTTOU ignored, since a
// process of a background group that sets the foreground group gets it),
// the signals as a shell leaves them for a job, and the program's streams,
// except those redirected to files.
[[noreturn]] void kaynnista(int laite, const Paateasetukset& asetukset, char* const* argv) {
  struct sigaction ohita {};
  ohita.sa_handler = SIG_IGN;
  sigemptyset(&ohita.sa_mask);
  sigaction(SIGTTOU, &ohita, nullptr);
  if (setpgid(0, 0) < 0 || tcsetpgrp(laite, getpid()) < 0) _exit(126);
  signaalit_oletuksiin();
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

// In the session's leader: the terminal becomes the controlling terminal of
// a new session, the program starts as its job, and the leader reports the
// program's pid and then each change of its state (wait statuses) until it
// ends. The leader stays alive meanwhile, so that the program's group has a
// parent in another group of the same session and is not orphaned.
[[noreturn]] void johda(int laite, int ilmoitukset, const Paateasetukset& asetukset,
                        char* const* argv) {
  signaalit_oletuksiin();  // SIGCHLD ignored would make waitpid() fail
  if (setsid() < 0 || !jarjestelma::ota_ohjaavaksi(laite)) _exit(126);
  const pid_t ohjelma = fork();
  if (ohjelma < 0) _exit(126);
  if (ohjelma == 0) kaynnista(laite, asetukset, argv);
  // The program's end closes its side of the terminal only if no one else
  // holds it open.
  close(laite);
  if (!ilmoita(ilmoitukset, ohjelma)) {
    kill(ohjelma, SIGKILL);
  }
  for (;;) {
    int tila = 0;
    if (waitpid(ohjelma, &tila, WUNTRACED | WCONTINUED) < 0) {
      if (errno == EINTR) continue;
      _exit(1);
    }
    ilmoita(ilmoitukset, tila);
    if (WIFEXITED(tila) || WIFSIGNALED(tila)) _exit(0);
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& virta, const Loppu& loppu) {
  switch (loppu.laji) {
    case Loppu::Laji::poistui:
      return virta << "status " << loppu.arvo;
    case Loppu::Laji::signaali:
      return virta << "signal " << loppu.arvo << " (" << strsignal(loppu.arvo) << ")";
    case Loppu::Laji::kesken:
      break;
  }
  return virta << "still running";
}

Paate::Paate(const std::vector<std::string>& komento, const Paateasetukset& asetukset) {
  if (!jarjestelma::avaa_pty(isanta, laite, 24, 80)) return;
  alkutila = tila();
  sanat = komento;
  for (std::string& sana : sanat) argv.push_back(sana.data());
  argv.push_back(nullptr);
  int putki[2];
  if (pipe(putki) != 0) return;
  for (const int kuvaaja : putki) fcntl(kuvaaja, F_SETFD, FD_CLOEXEC);
  johtaja = fork();
  if (johtaja == 0) {
    close(isanta);
    close(putki[0]);
    johda(laite, putki[1], asetukset, argv.data());
  }
  close(putki[1]);
  ilmoitukset = putki[0];
  if (johtaja < 0) return;
  // The leader's first report is the program's pid.
  const auto raja = kuluttua(60);
  while (ohjelma < 0 && ilmoitukset >= 0 && jaljella(raja) > 0 && kuuntele(jaljella(raja))) {
  }
}

Paate::~Paate() {
  if (ohjelma > 0 && vaihe != Vaihe::loppunut) kill(ohjelma, SIGKILL);
  if (johtaja > 0) {
    // The leader ends once it has seen the program end.
    if (ohjelma <= 0) kill(johtaja, SIGKILL);
    while (waitpid(johtaja, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  for (const int kuvaaja : {isanta, laite, ilmoitukset}) {
    if (kuvaaja >= 0) close(kuvaaja);
  }
}

bool Paate::kirjoita(std::string_view nappaimet) {
  while (!nappaimet.empty()) {
    const ssize_t kirjoitettu = write(isanta, nappaimet.data(), nappaimet.size());
    if (kirjoitettu < 0 && errno == EINTR) continue;
    if (kirjoitettu <= 0) return false;
    // write() may take only part of the keys; the loop goes on with the rest.
    nappaimet.remove_prefix(static_cast<std::size_t>(kirjoitettu));
  }
  return true;
}

bool Paate::kuuntele(int millisekunteja) {
  pollfd kuunneltavat[2] = {{isanta, POLLIN, 0}, {ilmoitukset, POLLIN, 0}};
  const nfds_t maara = ilmoitukset >= 0 ? 2 : 1;
  const int valmiina = poll(kuunneltavat, maara, millisekunteja);
  if (valmiina < 0) return errno == EINTR;
  if (maara == 2 && kuunneltavat[1].revents != 0) lue_ilmoitus();
  if (kuunneltavat[0].revents != 0) return lue_paate();
  return true;
}

bool Paate::lue_paate() {
  char puskuri[4096];
  const ssize_t saatu = read(isanta, puskuri, sizeof puskuri);
  if (saatu < 0 && errno == EINTR) return true;
  if (saatu <= 0) return false;
  luettu.append(puskuri, static_cast<std::size_t>(saatu));
  return true;
}

void Paate::lue_ilmoitus() {
  int luku = 0;
  ssize_t saatu = 0;
  do {
    saatu = read(ilmoitukset, &luku, sizeof luku);
  } while (saatu < 0 && errno == EINTR);
  if (saatu != static_cast<ssize_t>(sizeof luku)) {
    // The leader has ended.
    close(ilmoitukset);
    ilmoitukset = -1;
    return;
  }
  if (ohjelma < 0) {
    ohjelma = luku;
  } else if (WIFSTOPPED(luku)) {
    vaihe = Vaihe::pysahtynyt;
  } else if (WIFCONTINUED(luku)) {
    vaihe = Vaihe::kaynnissa;
  } else {
    vaihe = Vaihe::loppunut;
    lopputila = luku;
  }
}

bool Paate::odota(std::string_view teksti, int sekunteja) {
  const auto raja = kuluttua(sekunteja);
  for (;;) {
    const std::size_t loyto = luettu.find(teksti, kohta);
    if (loyto != std::string::npos) {
      kohta = loyto + teksti.size();
      return true;
    }
    const int aikaa = jaljella(raja);
    if (aikaa == 0 || !kuuntele(aikaa)) return false;
  }
}

bool Paate::odota_merkkitilaa(int sekunteja) {
  // A change of mode wakes no poll(): it is looked at between reads.
  const auto raja = kuluttua(sekunteja);
  while ((tila().c_lflag & ICANON) != 0) {
    if (jaljella(raja) == 0 || !kuuntele(10)) return false;
  }
  return true;
}

bool Paate::laheta(int signaali) {
  return ohjelma > 0 && vaihe != Vaihe::loppunut && kill(ohjelma, signaali) == 0;
}

bool Paate::odota_pysahdysta(int sekunteja) {
  const auto raja = kuluttua(sekunteja);
  while (vaihe == Vaihe::kaynnissa) {
    const int aikaa = jaljella(raja);
    if (ilmoitukset < 0 || aikaa == 0 || !kuuntele(aikaa)) return false;
  }
  return vaihe == Vaihe::pysahtynyt;
}

Loppu Paate::lopetus(int sekunteja) {
  const auto raja = kuluttua(sekunteja);
  while (vaihe != Vaihe::loppunut) {
    const int aikaa = jaljella(raja);
    if (ilmoitukset < 0 || aikaa == 0 || !kuuntele(aikaa)) return {};
  }
  if (laite >= 0) {
    lopussa = tila();
    close(laite);
    laite = -1;
    lue_loppuun(sekunteja);
  }
  if (WIFEXITED(lopputila)) return Loppu::poistui(WEXITSTATUS(lopputila));
  return Loppu::signaalilla(WTERMSIG(lopputila));
}

void Paate::lue_loppuun(int sekunteja) {
  // With the program gone and this side's copy closed, nothing holds the
  // terminal open: reading it ends once everything written is read.
  const auto raja = kuluttua(sekunteja);
  while (jaljella(raja) > 0 && kuuntele(jaljella(raja))) {
  }
}

termios Paate::tila() const {
  if (laite < 0) return lopussa;
  termios nyt{};
  tcgetattr(laite, &nyt);
  return nyt;
}

bool sama_tila(const termios& eka, const termios& toka) {
  return eka.c_iflag == toka.c_iflag && eka.c_oflag == toka.c_oflag &&
         eka.c_cflag == toka.c_cflag && eka.c_lflag == toka.c_lflag &&
         std::memcmp(eka.c_cc, toka.c_cc, sizeof eka.c_cc) == 0;
}
