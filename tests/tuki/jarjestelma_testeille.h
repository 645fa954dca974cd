#ifndef MUUNNOS_TESTS_TUKI_JARJESTELMA_TESTEILLE_H
#define MUUNNOS_TESTS_TUKI_JARJESTELMA_TESTEILLE_H

// The calls beyond ISO C++ and POSIX that only the tests and the fuzz
// targets make: pseudo-terminals and files held in memory. Like the
// programs' seam (util/jarjestelma.h) each has a Linux path (openpty,
// TIOCSCTTY, memfd_create) and a portable one, taken on other systems and
// with MUUNNOS_SIIRRETTAVA; the programs do not link them.

#include <string>

namespace jarjestelma {

// True where the portable paths are taken.
bool siirrettava();

// A pseudo-terminal pair of rivit by sarakkeet, both ends closed on exec:
// isanta the master side, laite the terminal. False when no pair could be
// opened.
bool avaa_pty(int& isanta, int& laite, unsigned short rivit, unsigned short sarakkeet);

// laite becomes the controlling terminal of the caller's session.
// REQUIRES: the caller has just called setsid() and has no controlling
// terminal.
bool ota_ohjaavaksi(int laite);

// A file that holds no name of its own where the system has such files, and
// its path for open(); -1 on failure. sulje_muistitiedosto() closes it and
// removes the file where it has a name.
int avaa_muistitiedosto(std::string& polku);
void sulje_muistitiedosto(int kuvaaja, const std::string& polku);

}  // namespace jarjestelma

#endif
