#ifndef MUUNNOS_UTIL_JARJESTELMA_H
#define MUUNNOS_UTIL_JARJESTELMA_H

// The one place where the programs call what ISO C++ and plain POSIX do not
// offer everywhere: memory mappings with Linux's mremap and madvise advice,
// and the file names of libedit. Each call has two paths: the one for the
// system it is built on (Linux) and a portable one that any POSIX system
// has. The portable paths are taken on every system but Linux, and on Linux
// too when the build defines MUUNNOS_SIIRRETTAVA (CMake option
// MUUNNOS_SIIRRETTAVA), so that they are built and tested where the project
// is developed. The calls that only the tests make are in
// tests/tuki/jarjestelma_testeille.h.

#include <cstddef>

namespace jarjestelma {

// Anonymous private memory of koko bytes from the system, zero-filled and
// aligned to a page; nullptr when there is none (or koko is 0).
void* kartoita(std::size_t koko);

// kartoita() with every page in place when it returns (Linux: MAP_POPULATE),
// for memory that is written whole at once, such as the buffer a file of a
// known size is read into: the system then gives all the pages in one call
// instead of one fault for each page as the read fills them. Elsewhere it
// is kartoita().
void* kartoita_valmiiksi(std::size_t koko);

// Grows a mapping made by kartoita() from koko to uusi bytes, keeping its
// contents; the mapping may move, and the part past koko reads as zeros.
// nullptr when there is no memory, and the old mapping is then unchanged.
// Linux moves the pages (mremap); elsewhere a new mapping is made and the
// bytes copied.
// REQUIRES: [alku, alku + koko) is a whole mapping made by kartoita() or
// this function; uusi >= koko.
void* kasvata_kartta(void* alku, std::size_t koko, std::size_t uusi);

// Gives back [alku, alku + koko) of a mapping.
// REQUIRES: alku is on a page boundary and the range lies in a mapping made
// here; a part of one may be given back, as the rule base's node arena does
// to align its own.
void pura_kartta(void* alku, std::size_t koko);

// Advice that the pages in [alku, alku + pituus) are no longer needed: Linux
// frees them at once (a later read gives zeros); elsewhere they keep their
// bytes until the mapping goes. What they hold is therefore unspecified: the
// caller may write them again, but must not read a byte it has not written
// since.
// REQUIRES: alku is on a page boundary of a mapping made here.
void luovu_sivuista(void* alku, std::size_t pituus);

// Advice that the range would gain from huge pages, where the system has
// them; nothing elsewhere. Only advice: the memory works the same without.
// REQUIRES: alku is on a page boundary of a mapping made here.
void suosi_isoja_sivuja(void* alku, std::size_t pituus);

// The bytes of physical memory the system has, or 0 where it does not tell
// (sysconf(_SC_PHYS_PAGES), which Linux, the BSDs and macOS have).
std::size_t fyysinen_muisti();

// The file names under which libedit is tried, in order, ending in nullptr:
// Debian's soname on Linux, the names of the BSDs and macOS on the portable
// path. A build may replace the list with -DMUUNNOS_LIBEDIT_NIMET='"a", "b"'
// on this source (a test of the program without libedit does).
const char* const* libeditin_nimet();

// The file name under which libvoikko, the Finnish morphology library, is
// opened: Debian's soname. A build may replace it with
// -DMUUNNOS_VOIKKO_NIMI='"x"' on this source (a test of the program without
// the library does). It is opened through the system seam (util/liitanta.h).
const char* voikon_nimi();

}  // namespace jarjestelma

#endif
