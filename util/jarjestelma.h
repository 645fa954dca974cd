#ifndef MUUNNOS_UTIL_JARJESTELMA_H
#define MUUNNOS_UTIL_JARJESTELMA_H

// The one place where the code calls what ISO C++ and plain POSIX do not
// offer everywhere. Each call has two paths: the one for the system it is
// built on (Linux: mremap, madvise advice, the Debian soname of libedit,
// openpty, memfd_create) and a portable one that any POSIX system has. The
// portable paths are taken on every system but Linux, and on Linux too when
// the build defines MUUNNOS_SIIRRETTAVA (CMake option MUUNNOS_SIIRRETTAVA),
// so that they are built and tested where the project is developed.
//
// The memory and libedit calls serve the programs (jarjestelma.cpp); the
// terminal and memory-file calls serve only the tests and fuzz targets
// (jarjestelma_testeille.cpp, linked into their support libraries).

#include <cstddef>
#include <string>

namespace jarjestelma {

// True where the portable paths are taken.
bool siirrettava();

// Anonymous private memory of koko bytes from the system, zero-filled;
// nullptr when there is none.
void* kartoita(std::size_t koko);

// Grows a mapping made by kartoita() from koko to uusi bytes, keeping its
// contents; the mapping may move. nullptr when there is no memory, and the
// old mapping is then unchanged. Linux moves the pages (mremap); elsewhere a
// new mapping is made and the bytes copied.
void* kasvata_kartta(void* alku, std::size_t koko, std::size_t uusi);

void pura_kartta(void* alku, std::size_t koko);

// Advice that the pages in [alku, alku + pituus) are no longer needed: Linux
// frees them at once (a later read gives zeros); elsewhere they stay until
// the mapping goes. Callers must not read them again.
void luovu_sivuista(void* alku, std::size_t pituus);

// Advice that the range would gain from huge pages, where the system has
// them; nothing elsewhere.
void suosi_isoja_sivuja(void* alku, std::size_t pituus);

// The file names under which libedit is tried, in order, ending in nullptr:
// Debian's soname on Linux, the names of the BSDs and macOS on the portable
// path. A build may replace the list with -DMUUNNOS_LIBEDIT_NIMET='"a", "b"'
// on this source (a test of the program without libedit does).
const char* const* libeditin_nimet();

// The columns of the terminal at kuvaaja, 0 where it is no terminal or does
// not tell (TIOCGWINSZ, which every Unix has though POSIX names another).
unsigned paatteen_leveys(int kuvaaja);

// For the tests. A pseudo-terminal pair of rivit by sarakkeet, both ends
// closed on exec: isanta the master side, laite the terminal. False when no
// pair could be opened.
bool avaa_pty(int& isanta, int& laite, unsigned short rivit, unsigned short sarakkeet);

// For the tests, in a child that has just called setsid(): laite becomes the
// controlling terminal of its session.
bool ota_ohjaavaksi(int laite);

// For the tests. A file that holds no name of its own where the system has
// such files, and its path for open(); sulje_muistitiedosto() closes it and
// removes the file where it has a name. -1 on failure.
int avaa_muistitiedosto(std::string& polku);
void sulje_muistitiedosto(int kuvaaja, const std::string& polku);

}  // namespace jarjestelma

#endif
