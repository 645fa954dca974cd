#ifndef MUUNNOS_TESTS_TUKI_PAATE_H
#define MUUNNOS_TESTS_TUKI_PAATE_H

// Runs a program on a pseudo-terminal of its own, as a user's shell runs a
// job: a process of the test leads a new session with the terminal as its
// controlling terminal and stays alive while the program runs, and the
// program is in a process group of its own that is the terminal's
// foreground group, with the default action for every signal and none
// blocked, whatever the test runner ignores or blocks. So Ctrl-C at the
// terminal interrupts it and SIGTSTP stops it (the group is not orphaned,
// which would make the system discard stop signals). TERM=xterm, 80 columns
// by 24 lines. The test types keys into the terminal and reads everything
// the program writes to it, control sequences included, and learns from the
// session's leader each time the program stops, continues or ends. The
// terminal's mode can be read before the program starts and after it has
// ended. The program is killed if it is still running when the object goes.

#include <sys/types.h>
#include <termios.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct Paateasetukset {
  // Where not empty, the file standard input is read from, or standard
  // output written to, instead of the terminal.
  std::string syotepolku;
  std::string tulostepolku;
};

// How the program ended, or that it had not ended in the time given.
struct Loppu {
  enum class Laji { poistui, signaali, kesken };
  Laji laji = Laji::kesken;
  int arvo = 0;  // the exit status, or the number of the signal that ended it

  static Loppu poistui(int tila) { return {Laji::poistui, tila}; }
  static Loppu signaalilla(int signaali) { return {Laji::signaali, signaali}; }
  bool operator==(const Loppu& toinen) const { return laji == toinen.laji && arvo == toinen.arvo; }
};

// "status 0", "signal 2 (Interrupt)", "still running": for test messages.
std::ostream& operator<<(std::ostream& virta, const Loppu& loppu);

class Paate {
 public:
  Paate(const std::vector<std::string>& komento, const Paateasetukset& asetukset = {});
  ~Paate();
  Paate(const Paate&) = delete;
  Paate& operator=(const Paate&) = delete;

  // True when the terminal was opened and the program started.
  bool kaynnissa() const { return ohjelma > 0; }

  // Types the bytes into the terminal.
  bool kirjoita(std::string_view nappaimet);

  // Reads the terminal until its output since the last match holds teksti
  // (then moves past it), or until sekunteja seconds have passed (false).
  bool odota(std::string_view teksti, int sekunteja = 60);

  // Waits until the terminal is out of its canonical (line by line) mode,
  // as a line editor puts it when it waits for a key, for sekunteja seconds.
  // Keys typed before that are taken by the terminal's own line editing.
  bool odota_merkkitilaa(int sekunteja = 60);

  // Sends the signal to the program.
  bool laheta(int signaali);

  // Waits until the program has been stopped by a signal, reading the
  // terminal meanwhile; false if it ends or sekunteja seconds pass first.
  bool odota_pysahdysta(int sekunteja = 60);

  // Waits for the program to end and reads the rest of its output. Loppu
  // kesken if it is still running after sekunteja seconds.
  Loppu lopetus(int sekunteja = 60);

  // All the program wrote to the terminal so far.
  const std::string& tuloste() const { return luettu; }

  // The terminal's mode now, or when the program ended; tila() before the
  // program starts is in alkutila.
  termios tila() const;
  termios alkutila;

 private:
  enum class Vaihe { kaynnissa, pysahtynyt, loppunut };

  // Reads what the terminal and the session's leader have to say within
  // millisekunteja; false when neither can say more.
  bool kuuntele(int millisekunteja);
  bool lue_paate();
  void lue_ilmoitus();
  // Reads the terminal until the program's side of it is closed.
  void lue_loppuun(int sekunteja);

  // The command's words and the argument vector that points into them, kept
  // here so that the session's leader, a copy of this process that ends
  // without exec, holds no memory a leak check would count as lost.
  std::vector<std::string> sanat;
  std::vector<char*> argv;
  int isanta = -1;       // the master side, which the test reads and writes
  int laite = -1;        // the terminal the program has
  int ilmoitukset = -1;  // the session leader's reports: the program's pid, its wait statuses
  pid_t johtaja = -1;    // the session's leader, the program's parent
  pid_t ohjelma = -1;
  Vaihe vaihe = Vaihe::kaynnissa;
  int lopputila = 0;  // the wait status once loppunut
  termios lopussa{};  // the terminal's mode when the program ended
  std::string luettu;
  std::size_t kohta = 0;  // where the next odota() starts looking
};

// Whether two terminal modes are the same: every flag and control character.
bool sama_tila(const termios& eka, const termios& toka);

#endif
