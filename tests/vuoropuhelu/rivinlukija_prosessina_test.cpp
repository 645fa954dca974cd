// Rivinlukija across processes: a child process reads lines through it from
// a pipe that stays open or from a pseudo-terminal, and so does the built
// program; each line is answered before anything more is written.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <ios>
#include <iostream>
#include <string>

#include "tests/tuki/jarjestelma_testeille.h"
#include "util/puskurit.h"
#include "util/rivinlukija.h"

namespace {

// A child process with standard input from sisaan and standard output into
// a pipe that the test reads; it runs tehtava and exits. The child closes
// the test's end of its input, kirjoitettava, so that closing it in the test
// ends the input.
class Lapsi {
 public:
  Lapsi(int sisaan, int kirjoitettava, const std::function<void()>& tehtava) {
    int putki[2];
    if (pipe(putki) != 0) return;
    std::fflush(nullptr);
    std::cout.flush();
    pid = fork();
    if (pid == 0) {
      dup2(sisaan, STDIN_FILENO);
      dup2(putki[1], STDOUT_FILENO);
      close(putki[0]);
      close(putki[1]);
      close(sisaan);
      close(kirjoitettava);
      tehtava();
      std::cout.flush();
      _exit(0);
    }
    close(putki[1]);
    ulos = putki[0];
  }
  ~Lapsi() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (ulos >= 0) close(ulos);
  }

  // Reads the output until it ends with teksti; false if that takes 30 s.
  bool odota(const std::string& teksti) {
    const auto raja = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (tuloste.size() < teksti.size() ||
           tuloste.compare(tuloste.size() - teksti.size(), teksti.size(), teksti) != 0) {
      if (std::chrono::steady_clock::now() > raja) return false;
      pollfd odotettava{ulos, POLLIN, 0};
      if (poll(&odotettava, 1, 100) <= 0) continue;
      char osa[256];
      const ssize_t saatu = read(ulos, osa, sizeof osa);
      if (saatu <= 0) return false;
      tuloste.append(osa, static_cast<std::size_t>(saatu));
    }
    return true;
  }

  int lopetus() {
    int tila = 0;
    if (waitpid(pid, &tila, 0) != pid) return -1;
    pid = -1;
    return WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
  }

  std::string tuloste;

 private:
  pid_t pid = -1;
  int ulos = -1;
};

// The reader over the process's own std::cin, with a prompt before every
// line and each line echoed in brackets.
void kaiku(bool synkronoitu, bool oma_puskuri) {
  if (!synkronoitu) std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  Syotepuskuri oma(jarjestelman_liitanta(), STDIN_FILENO);
  if (oma_puskuri) std::cin.rdbuf(&oma);
  Rivinlukija lukija(std::cin, std::cout);
  std::string rivi;
  for (;;) {
    std::cout << "> ";
    if (!lukija.lue(rivi)) break;
    std::cout << "[" << rivi << "]\n";
  }
  std::cout << "loppu" << std::endl;
}

// A terminal (a pseudo-terminal pair) or a pipe, its two ends.
bool avaa_syote(bool paate, int& kirjoitettava, int& luettava) {
  if (paate) return jarjestelma::avaa_pty(kirjoitettava, luettava, 24, 80);
  int putki[2];
  if (pipe(putki) != 0) return false;
  luettava = putki[0];
  kirjoitettava = putki[1];
  return true;
}

bool kirjoita(int kuvaaja, const std::string& teksti) {
  return write(kuvaaja, teksti.data(), teksti.size()) == static_cast<ssize_t>(teksti.size());
}

// A line written into a pipe that stays open, or typed at a terminal, is
// answered before anything more is written: the reader never waits for input
// past the line, with std::cin synchronised with C stdio or not. The end of
// input (the pipe closed, Ctrl-D at the terminal) ends the loop.
TEST(Rivinlukija, VastaaRiviinOdottamattaLisaa) {
  struct Tapaus {
    const char* nimi;
    bool paate;
    bool synkronoitu;
    bool oma_puskuri;
  };
  for (const Tapaus& t :
       {Tapaus{"putki", false, true, false}, Tapaus{"putki, ei synkronoitu", false, false, false},
        Tapaus{"putki, oma puskuri", false, false, true}, Tapaus{"paate", true, true, false},
        Tapaus{"paate, ei synkronoitu", true, false, false},
        Tapaus{"paate, oma puskuri", true, false, true}}) {
    SCOPED_TRACE(t.nimi);
    int kirjoitettava = -1;
    int luettava = -1;
    ASSERT_TRUE(avaa_syote(t.paate, kirjoitettava, luettava));
    Lapsi lapsi(luettava, kirjoitettava, [&] { kaiku(t.synkronoitu, t.oma_puskuri); });
    close(luettava);
    ASSERT_TRUE(lapsi.odota("> "));
    ASSERT_TRUE(kirjoita(kirjoitettava, "1 km m\n"));
    ASSERT_TRUE(lapsi.odota("[1 km m]\n> ")) << lapsi.tuloste;
    ASSERT_TRUE(kirjoita(kirjoitettava, "2 km m\n\n3 mi"));
    ASSERT_TRUE(lapsi.odota("[2 km m]\n> []\n> ")) << lapsi.tuloste;
    ASSERT_TRUE(kirjoita(kirjoitettava, " km\n"));
    ASSERT_TRUE(lapsi.odota("[3 mi km]\n> ")) << lapsi.tuloste;
    // A line and the end of input typed ahead at once: the terminal tells
    // its end only once, after the line, and stays open.
    ASSERT_TRUE(kirjoita(kirjoitettava, t.paate ? "4 m km\n\x04" : "4 m km\n"));
    if (!t.paate) close(kirjoitettava);
    ASSERT_TRUE(lapsi.odota("[4 m km]\n> loppu\n")) << lapsi.tuloste;
    if (t.paate) close(kirjoitettava);
    EXPECT_EQ(lapsi.lopetus(), 0);
  }
}

// The same for the program, which reads lines through its own buffer over
// standard input and writes through its own buffer over standard output:
// from a pipe, and from a terminal while its output goes to a pipe (so that
// it reads lines itself, without the line editor). Each answer and prompt
// arrives before the next line is written, so the output buffer is flushed
// before every read that waits.
TEST(Rivinlukija, OhjelmaVastaaAvoimeenPutkeen) {
  for (const bool paate : {false, true}) {
    SCOPED_TRACE(paate ? "paate" : "putki");
    int kirjoitettava = -1;
    int luettava = -1;
    ASSERT_TRUE(avaa_syote(paate, kirjoitettava, luettava));
    Lapsi lapsi(luettava, kirjoitettava, [] {
      execl(MUUNNOS_OHJELMA, MUUNNOS_OHJELMA, MUUNNOS_DATA "/yksikot.txt", nullptr);
      _exit(127);
    });
    close(luettava);
    ASSERT_TRUE(lapsi.odota("muunnos> "));
    ASSERT_TRUE(kirjoita(kirjoitettava, "1 km m\n"));
    ASSERT_TRUE(lapsi.odota("muunnos> 1000\nmuunnos> ")) << lapsi.tuloste;
    ASSERT_TRUE(kirjoita(kirjoitettava, "2 km m\n"));
    ASSERT_TRUE(lapsi.odota("muunnos> 2000\nmuunnos> ")) << lapsi.tuloste;
    if (paate) {
      ASSERT_TRUE(kirjoita(kirjoitettava, "\x04"));
    }
    close(kirjoitettava);
    ASSERT_TRUE(lapsi.odota("muunnos> \n")) << lapsi.tuloste;
    EXPECT_EQ(lapsi.lopetus(), 0);
  }
}

}  // namespace
