// The terminal put back before a signal that ends the program, on the fake
// terminal: its mode, the paste mode off, the cursor on a line of its own,
// and the signal raised again with its default action.

#include "paate/signaalit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "paate/liitetila.h"
#include "tests/tuki/vale_liitanta.h"

namespace {

termios tila(bool kanoninen) {
  termios t{};
  t.c_lflag = kanoninen ? (ICANON | ECHO) : 0;
  t.c_cc[VMIN] = kanoninen ? 1 : 0;
  return t;
}

bool sama(const termios& a, const termios& b) {
  return a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN];
}

TEST(Signaalit, PaattavaSignaaliPalauttaaPaatteenJaNostetaanUudelleen) {
  for (const int signaali : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
                             SIGPIPE, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signaali);
    ValeLiitanta vale;
    vale.aseta_paate(STDIN_FILENO, tila(true), {24, 80});
    kuuntele_signaaleja(vale);
    muista_paatteen_tila();
    // The editor's own mode, as libedit sets it while it reads.
    vale.aseta_paatteen_tila(STDIN_FILENO, tila(false));
    liitetila_paalle(vale);
    vale.nosta(signaali);
    EXPECT_TRUE(sama(vale.paatteen_tila(STDIN_FILENO), tila(true)));
    EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), "\x1b[?2004h\x1b[?2004l\r\n");
    EXPECT_EQ(vale.nostetut(), std::vector<int>{signaali});
  }
}

// Ctrl-Z stops the program with the line where it is; after fg it is drawn
// again there.
TEST(Signaalit, PysaytysJattaaKohdistimen) {
  ValeLiitanta vale;
  vale.aseta_paate(STDIN_FILENO, tila(true), {24, 80});
  kuuntele_signaaleja(vale);
  muista_paatteen_tila();
  liitetila_paalle(vale);
  vale.nosta(SIGTSTP);
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), "\x1b[?2004h\x1b[?2004l");
  EXPECT_EQ(vale.nostetut(), std::vector<int>{SIGTSTP});
}

// A signal the program was started to ignore stays ignored.
TEST(Signaalit, OhitettuJaaOhitetuksi) {
  ValeLiitanta vale;
  struct sigaction ohita {};
  ohita.sa_handler = SIG_IGN;
  vale.kasittele(SIGPIPE, &ohita, nullptr);
  kuuntele_signaaleja(vale);
  vale.nosta(SIGPIPE);
  EXPECT_TRUE(vale.nostetut().empty());
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), "");
}

}  // namespace
