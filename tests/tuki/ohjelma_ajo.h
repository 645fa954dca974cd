#ifndef MUUNNOS_TESTS_TUKI_OHJELMA_AJO_H
#define MUUNNOS_TESTS_TUKI_OHJELMA_AJO_H

// Runs a program as a child process, with no shell in between: its standard
// input is read from a file written from a string, and its standard output
// and standard error are captured through files in a temporary folder (the
// files syote, tuloste and virheet there are the runner's). On request the
// blank-separated words of the environment variable MUUNNOS_TESTIKAARE, such
// as a valgrind command, are put in front of the program.

#include <string>
#include <vector>

#include "tests/tuki/tilapainen_kansio.h"

struct Ajoasetukset {
  std::string syote;  // the bytes on standard input
  // Standard output is captured unless it goes to the file at tulostepolku
  // (such as /dev/full) or, with tuloste_suljettu, is closed.
  std::string tulostepolku;
  bool tuloste_suljettu = false;
  bool virheet_tulosteeseen = false;  // standard error to standard output's file
  bool kaarella = false;              // MUUNNOS_TESTIKAARE in front of the program
};

struct Ajo {
  bool kaynnistyi = false;  // the input was written, and fork and wait worked
  int tila = -1;            // the exit status, -1 unless the program exited
  int signaali = 0;         // the signal number when a signal ended it
  std::string tuloste;      // standard output, where captured
  std::string virheet;      // standard error, where captured on its own
};

// Runs komento (the program, searched for on PATH, then its arguments) and
// waits for it. A program that cannot be started exits with status 127.
Ajo aja_ohjelma(const TilapainenKansio& kansio, const std::vector<std::string>& komento,
                const Ajoasetukset& asetukset);

// The same with syote on standard input and both streams captured.
Ajo aja_ohjelma(const TilapainenKansio& kansio, const std::vector<std::string>& komento,
                const std::string& syote = "");

// In a child between fork and exec: every signal a shell's job may find
// ignored or blocked (by a test runner started in the background, or one
// that ignores SIGPIPE) gets its default action, and none is blocked, so
// that the program starts as it would from an interactive shell.
void signaalit_oletuksiin();

// The blank-separated words of MUUNNOS_TESTIKAARE; none when it is not set.
std::vector<std::string> kaaren_sanat();

#endif
