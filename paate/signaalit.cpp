#include "paate/signaalit.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "paate/liitetila.h"

namespace {

// The signals whose default action ends (or, SIGTSTP, stops) the program
// and that a handler can take. libedit's own handlers put the terminal's
// mode back before the first five; the rest have only these.
constexpr int kPaattavat[] = {
    SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
    SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGSYS, SIGTRAP,
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

Liitanta* liitanta = nullptr;

// Set when the program is continued after a stop. libedit puts the terminal
// back in its mode then, but does not draw the line again; the editor has
// it drawn when the wait the signal ended returns.
volatile std::sig_atomic_t jatkettu = 0;
// Set when the window's size changes; the editor draws the line again at
// the new width.
volatile std::sig_atomic_t koko_muuttui = 0;
// The terminal's mode from before the editor's, for the signal handlers.
termios alkutila{};
volatile std::sig_atomic_t alkutila_tiedossa = 0;

void merkitse_jatko(int) { jatkettu = 1; }

void merkitse_koko(int) { koko_muuttui = 1; }

void aseta_kasittelija(int signaali, void (*kasittelija)(int)) {
  struct sigaction toiminto {};
  toiminto.sa_handler = kasittelija;
  sigemptyset(&toiminto.sa_mask);
  liitanta->kasittele(signaali, &toiminto, nullptr);
}

// The terminal put back, then what the signal does by default: raised
// again here, it waits until the handler returns. The cursor goes to a line
// of its own, as a shell's editor leaves it, so that the shell's prompt
// does not follow the typed line; a stop keeps it, since the line is drawn
// again where it was after fg.
void pois_ja_oletustoiminto(int signaali) {
  const int virhe = errno;
  liitetila_pois();
  if (signaali != SIGTSTP) {
    if (alkutila_tiedossa != 0) liitanta->aseta_paatteen_tila(STDIN_FILENO, alkutila);
    kirjoita_suoraan(*liitanta, "\r\n");
  }
  aseta_kasittelija(signaali, SIG_DFL);
  liitanta->nosta(signaali);
  errno = virhe;
}

bool ota(volatile std::sig_atomic_t& lippu) {
  if (lippu == 0) return false;
  lippu = 0;
  return true;
}

}  // namespace

void kuuntele_signaaleja(Liitanta& kaytettava) {
  liitanta = &kaytettava;
  aseta_kasittelija(SIGCONT, merkitse_jatko);
  aseta_kasittelija(SIGWINCH, merkitse_koko);
  for (const int signaali : kPaattavat) {
    struct sigaction nyt {};
    if (liitanta->kasittele(signaali, nullptr, &nyt) == 0 && nyt.sa_handler == SIG_DFL) {
      aseta_kasittelija(signaali, pois_ja_oletustoiminto);
    }
  }
}

void muista_paatteen_tila() {
  alkutila_tiedossa = liitanta->hae_paatteen_tila(STDIN_FILENO, alkutila) ? 1 : 0;
}

bool ota_jatkettu() { return ota(jatkettu); }

bool ota_koko_muuttunut() { return ota(koko_muuttui); }

bool odota_syotetta() {
  sigset_t pidatetyt;
  sigset_t ennen;
  sigemptyset(&pidatetyt);
  sigaddset(&pidatetyt, SIGCONT);
  sigaddset(&pidatetyt, SIGWINCH);
  liitanta->pidata(SIG_BLOCK, &pidatetyt, &ennen);
  bool luettavaa = false;
  if (jatkettu == 0 && koko_muuttui == 0) {
    sigset_t odottaessa = ennen;
    sigdelset(&odottaessa, SIGCONT);
    sigdelset(&odottaessa, SIGWINCH);
    const int valmiina = liitanta->odota(STDIN_FILENO, POLLIN, -1, &odottaessa);
    luettavaa = valmiina >= 0 || errno != EINTR;
  }
  liitanta->pidata(SIG_SETMASK, &ennen, nullptr);
  return luettavaa;
}
