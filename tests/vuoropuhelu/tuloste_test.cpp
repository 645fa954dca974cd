// The built program, run as a child process, when its standard output cannot
// be written: the failure must be reported and the exit status must be 1;
// and with standard input or output left non-blocking by the parent, which
// must change nothing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

const std::string kTulostevirhe = "Virhe: tulosteen kirjoittaminen epäonnistui\n";

// A temporary folder with a small database for the program.
class Tuloste : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kansio.kunnossa());
    kanta = kansio.kirjoita("kanta.txt", "m = 1000 * km\n");
  }

  TilapainenKansio kansio{"tuloste"};
  std::string kanta;
};

// Standard output into a device that is always full, closed, or a file that
// takes everything: only the last one is a successful run. The dialogue
// stops at the first write that fails; answers are buffered, so whether
// that is before the second request or at the end depends on how much of
// the input the standard library reads ahead, and either error output is
// right, as long as the write error ends it.
TEST_F(Tuloste, KirjoitusvirheIlmoitetaanLopussaJaTilaOnYksi) {
  struct Tapaus {
    std::string ohjaus;
    std::string syote;
    int tila;
    std::string virheet;
    std::string tuloste;              // where it is captured
    std::string virheet_kesken = "";  // if the failure is seen earlier
  };
  const std::string reititon = "Virhe: tuntematon muunnos '5 km kg'\n";
  const std::vector<Tapaus> tapaukset = {
      {"> /dev/full", "", 1, kTulostevirhe, ""},
      {"> /dev/full", "1 km m\n5 km kg\n", 1, reititon + kTulostevirhe, "", kTulostevirhe},
      {">&-", "1 km m\n", 1, kTulostevirhe, ""},
      {"> tiedosto", "1 km m\n5 km kg\n", 0, reititon, "muunnos> 1000\nmuunnos> muunnos> \n"},
  };
  for (const auto& t : tapaukset) {
    Ajoasetukset asetukset;
    asetukset.syote = t.syote;
    if (t.ohjaus == "> /dev/full") asetukset.tulostepolku = "/dev/full";
    asetukset.tuloste_suljettu = t.ohjaus == ">&-";
    const Ajo ajo = aja_ohjelma(kansio, {MUUNNOS_OHJELMA, kanta}, asetukset);
    EXPECT_EQ(ajo.tila, t.tila) << t.ohjaus << " / " << t.syote;
    if (t.virheet_kesken.empty() || ajo.virheet != t.virheet_kesken) {
      EXPECT_EQ(ajo.virheet, t.virheet) << t.ohjaus << " / " << t.syote;
    }
    EXPECT_EQ(ajo.tuloste, t.tuloste) << t.ohjaus << " / " << t.syote;
  }
}

// The program on the given descriptors, its standard error to /dev/null;
// the parent's ends are closed in the child.
pid_t kaynnista(const std::string& kanta, int syote, int tuloste, std::vector<int> suljettavat) {
  const pid_t lapsi = fork();
  if (lapsi != 0) return lapsi;
  dup2(syote, STDIN_FILENO);
  dup2(tuloste, STDOUT_FILENO);
  const int tyhja = open("/dev/null", O_WRONLY);
  dup2(tyhja, STDERR_FILENO);
  for (const int kuvaaja : suljettavat) close(kuvaaja);
  execl(MUUNNOS_OHJELMA, MUUNNOS_OHJELMA, kanta.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

void aseta_estamatta(int kuvaaja) {
  ASSERT_EQ(fcntl(kuvaaja, F_SETFL, fcntl(kuvaaja, F_GETFL) | O_NONBLOCK), 0);
}

std::string lue_kaikki(int kuvaaja) {
  std::string luettu;
  char osa[4096];
  ssize_t saatu = 0;
  while ((saatu = read(kuvaaja, osa, sizeof osa)) > 0) {
    luettu.append(osa, static_cast<std::size_t>(saatu));
  }
  return luettu;
}

int odota_tila(pid_t lapsi) {
  int tila = 0;
  waitpid(lapsi, &tila, 0);
  return WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
}

// Until the program waits in poll(), for input or for room to write, or
// has ended: where /proc tells what a process waits in (Linux). Elsewhere
// the test's next step may come before the program's wait, and the test
// then proves less.
void odota_pollissa(pid_t lapsi) {
  const std::string polku = "/proc/" + std::to_string(lapsi) + "/wchan";
  for (;;) {
    siginfo_t tieto{};
    if (waitid(P_PID, static_cast<id_t>(lapsi), &tieto, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        tieto.si_pid == lapsi) {
      return;
    }
    const int kuvaaja = open(polku.c_str(), O_RDONLY);
    if (kuvaaja < 0) return;
    char kohta[64] = {};
    const ssize_t saatu = read(kuvaaja, kohta, sizeof kohta - 1);
    close(kuvaaja);
    if (saatu < 0) return;
    if (std::string(kohta).find("poll") != std::string::npos) return;
    sched_yield();
  }
}

// Standard input non-blocking and empty when the program first reads it:
// the program waits for the request, which is written once the prompt has
// come, instead of taking the empty pipe for the end of input.
TEST_F(Tuloste, EiEstavaSyoteOdotetaan) {
  int syote[2];
  int tuloste[2];
  ASSERT_EQ(pipe(syote), 0);
  ASSERT_EQ(pipe(tuloste), 0);
  aseta_estamatta(syote[0]);
  const pid_t lapsi = kaynnista(kanta, syote[0], tuloste[1], {syote[1], tuloste[0]});
  ASSERT_GT(lapsi, 0);
  close(syote[0]);
  close(tuloste[1]);
  std::string nahty;
  char merkki = 0;
  while (nahty != "muunnos> " && read(tuloste[0], &merkki, 1) == 1) nahty += merkki;
  ASSERT_EQ(nahty, "muunnos> ");
  odota_pollissa(lapsi);
  // A program that has taken the empty pipe for the end has gone: the write
  // then fails, rather than end the test with SIGPIPE.
  struct sigaction ohita {};
  struct sigaction ennen {};
  ohita.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ohita, &ennen);
  const ssize_t kirjoitettu = write(syote[1], "1 km m\n", 7);
  sigaction(SIGPIPE, &ennen, nullptr);
  EXPECT_EQ(kirjoitettu, 7);
  close(syote[1]);
  EXPECT_EQ(nahty + lue_kaikki(tuloste[0]), "muunnos> 1000\nmuunnos> \n");
  close(tuloste[0]);
  EXPECT_EQ(odota_tila(lapsi), 0);
}

// Standard output a non-blocking pipe that the reader leaves full until the
// program has had to wait for room: every answer still arrives, and the run
// succeeds.
TEST_F(Tuloste, EiEstavaTulosteOdottaaTilaa) {
  std::string pyynnot;
  for (int i = 0; i < 50000; ++i) pyynnot += "1 km m\n";
  const std::string syotepolku = kansio.kirjoita("pyynnot.txt", pyynnot);
  const int syote = open(syotepolku.c_str(), O_RDONLY);
  ASSERT_GE(syote, 0);
  int tuloste[2];
  ASSERT_EQ(pipe(tuloste), 0);
  aseta_estamatta(tuloste[1]);
  const pid_t lapsi = kaynnista(kanta, syote, tuloste[1], {tuloste[0]});
  ASSERT_GT(lapsi, 0);
  close(syote);
  close(tuloste[1]);
  // Full: the program's next write finds no room, and it waits for some.
  odota_pollissa(lapsi);
  const std::string luettu = lue_kaikki(tuloste[0]);
  close(tuloste[0]);
  std::string odotettu;
  for (int i = 0; i < 50000; ++i) odotettu += "muunnos> 1000\n";
  odotettu += "muunnos> \n";
  EXPECT_EQ(luettu.size(), odotettu.size());
  EXPECT_TRUE(luettu == odotettu);
  EXPECT_EQ(odota_tila(lapsi), 0);
}

}  // namespace
