#ifndef MUUNNOS_TESTS_TUKI_PAATE_H
#define MUUNNOS_TESTS_TUKI_PAATE_H

// Runs a program on a pseudo-terminal of its own, as a user's shell would:
// the program leads a new session with the terminal as its controlling
// terminal, TERM=xterm, 80 columns by 24 lines. The test types keys into the
// terminal and reads everything the program writes to it, control sequences
// included. The test keeps the terminal open, so its mode can be read
// before the program starts and after it has ended. The program is killed
// if it is still running when the object goes.

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

struct Paateasetukset {
  // Where not empty, the file standard input is read from, or standard
  // output written to, instead of the terminal.
  std::string syotepolku;
  std::string tulostepolku;
};

class Paate {
 public:
  Paate(const std::vector<std::string>& komento, const Paateasetukset& asetukset = {});
  ~Paate();
  Paate(const Paate&) = delete;
  Paate& operator=(const Paate&) = delete;

  // True when the terminal was opened and the program started.
  bool kaynnissa() const { return lapsi > 0; }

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

  // Waits for the program to end and reads the rest of its output. Its
  // exit status, or -1 and the signal that ended it in signaali.
  int lopetus(int& signaali, int sekunteja = 60);

  // All the program wrote to the terminal so far.
  const std::string& tuloste() const { return luettu; }

  // The terminal's mode now; tila() before the program starts is in alkutila.
  termios tila() const;
  termios alkutila;

 private:
  // Appends what is available within millisekunteja; false at the end.
  bool lue(int millisekunteja);

  int isanta = -1;  // the master side, which the test reads and writes
  int laite = -1;   // the terminal the program has
  pid_t lapsi = -1;
  std::string luettu;
  std::size_t kohta = 0;  // where the next odota() starts looking
};

// Whether two terminal modes are the same: every flag and control character.
bool sama_tila(const termios& eka, const termios& toka);

#endif
