#include "paate/signaalit.h"

#include <signal.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <initializer_list>

namespace {

// The terminal's bracketed paste, on and off.
constexpr char kLiitePaalle[] = "\x1b[?2004h";
constexpr char kLiitePois[] = "\x1b[?2004l";

// Set when the program is continued after a stop. libedit puts the terminal
// back in its mode then, but does not draw the line again; the editor has
// it drawn when the read the signal broke returns.
volatile std::sig_atomic_t jatkettu = 0;
// Set when the window's size changes; the editor draws the line again at
// the new width.
volatile std::sig_atomic_t koko_muuttui = 0;
// Whether the terminal's bracketed paste is on, for the signal handlers.
volatile std::sig_atomic_t liitetila_paalla = 0;

void merkitse_jatko(int) { jatkettu = 1; }

void merkitse_koko(int) { koko_muuttui = 1; }

void aseta_kasittelija(int signaali, void (*kasittelija)(int)) {
  struct sigaction toiminto {};
  toiminto.sa_handler = kasittelija;
  sigemptyset(&toiminto.sa_mask);
  sigaction(signaali, &toiminto, nullptr);
}

// A signal that stops or ends the program turns the paste mode off and then
// does what it does by default: raised again here, it waits until the
// handler returns.
void pois_ja_oletustoiminto(int signaali) {
  liitetila_pois();
  // Ctrl-C leaves the cursor on a line of its own, as a shell's editor
  // does, so that the shell's prompt does not follow the typed line.
  if (signaali == SIGINT) {
    const ssize_t kirjoitettu = write(STDOUT_FILENO, "\r\n", 2);
    static_cast<void>(kirjoitettu);
  }
  aseta_kasittelija(signaali, SIG_DFL);
  raise(signaali);
}

bool ota(volatile std::sig_atomic_t& lippu) {
  if (lippu == 0) return false;
  lippu = 0;
  return true;
}

}  // namespace

void kuuntele_signaaleja() {
  aseta_kasittelija(SIGCONT, merkitse_jatko);
  aseta_kasittelija(SIGWINCH, merkitse_koko);
  for (const int signaali : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
    struct sigaction nyt {};
    if (sigaction(signaali, nullptr, &nyt) == 0 && nyt.sa_handler == SIG_DFL) {
      aseta_kasittelija(signaali, pois_ja_oletustoiminto);
    }
  }
}

bool ota_jatkettu() { return ota(jatkettu); }

bool ota_koko_muuttunut() { return ota(koko_muuttui); }

void liitetila_paalle() {
  std::fputs(kLiitePaalle, stdout);
  std::fflush(stdout);
  liitetila_paalla = 1;
}

void liitetila_pois() {
  if (liitetila_paalla == 0) return;
  const ssize_t kirjoitettu = write(STDOUT_FILENO, kLiitePois, sizeof kLiitePois - 1);
  static_cast<void>(kirjoitettu);
  liitetila_paalla = 0;
}

bool odota_syotetta() {
  sigset_t pidatetyt;
  sigset_t ennen;
  sigemptyset(&pidatetyt);
  sigaddset(&pidatetyt, SIGCONT);
  sigaddset(&pidatetyt, SIGWINCH);
  sigprocmask(SIG_BLOCK, &pidatetyt, &ennen);
  bool luettavaa = false;
  if (jatkettu == 0 && koko_muuttui == 0) {
    fd_set luettavat;
    FD_ZERO(&luettavat);
    FD_SET(STDIN_FILENO, &luettavat);
    const int valmiina = pselect(STDIN_FILENO + 1, &luettavat, nullptr, nullptr, nullptr, &ennen);
    luettavaa = valmiina >= 0 || errno != EINTR;
  }
  sigprocmask(SIG_SETMASK, &ennen, nullptr);
  return luettavaa;
}
