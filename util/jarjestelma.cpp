/*
 * Hides the differences between Linux and other POSIX systems in memory mapping, memory size and
 * library names. MUUNNOS_LINUX, decided once near the top, selects the Linux branches, and the
 * fallbacks for mapping build on kartoita(). Failed mappings come back as nullptr, while the
 * results of advice and unmapping are dropped. No sizes are recorded, so the caller must keep the
 * length of each mapping to grow or release it.
 */
#include "util/jarjestelma.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#if defined(__linux__) && !defined(MUUNNOS_SIIRRETTAVA)
#define MUUNNOS_LINUX 1
#endif

#if !defined(MAP_ANONYMOUS) && defined(MAP_ANON)
#define MAP_ANONYMOUS MAP_ANON
#endif

namespace jarjestelma {

void* kartoita(std::size_t koko) {
  void* alku = ::mmap(nullptr, koko, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap() reports failure with MAP_FAILED, which is not a null pointer; it is turned into one
  // here so that callers have one test.
  return alku == MAP_FAILED ? nullptr : alku;
}

void* kartoita_valmiiksi(std::size_t koko) {
#if defined(MUUNNOS_LINUX) && defined(MAP_POPULATE)
  void* alku = ::mmap(nullptr, koko, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  return alku == MAP_FAILED ? nullptr : alku;
#else
  return kartoita(koko);
#endif
}

void* kasvata_kartta(void* alku, std::size_t koko, std::size_t uusi) {
#ifdef MUUNNOS_LINUX
  // Without MREMAP_MAYMOVE the call would fail whenever the addresses after the mapping are taken.
  // After success the old pointer must not be used.
  void* siirretty = ::mremap(alku, koko, uusi, MREMAP_MAYMOVE);
  return siirretty == MAP_FAILED ? nullptr : siirretty;
#else
  void* uusi_alku = kartoita(uusi);
  // Returning before anything is copied or unmapped is what leaves the old mapping intact on
  // failure.
  if (uusi_alku == nullptr) return nullptr;
  // The bytes past koko need no clearing, since a fresh mapping is already zero. The copy must
  // come before the old mapping is released.
  std::memcpy(uusi_alku, alku, koko < uusi ? koko : uusi);
  pura_kartta(alku, koko);
  return uusi_alku;
#endif
}

void pura_kartta(void* alku, std::size_t koko) { ::munmap(alku, koko); }

void luovu_sivuista([[maybe_unused]] void* alku, [[maybe_unused]] std::size_t pituus) {
#ifdef MUUNNOS_LINUX
  ::madvise(alku, pituus, MADV_DONTNEED);
#endif
}

void suosi_isoja_sivuja([[maybe_unused]] void* alku, [[maybe_unused]] std::size_t pituus) {
#if defined(MUUNNOS_LINUX) && defined(MADV_HUGEPAGE)
  ::madvise(alku, pituus, MADV_HUGEPAGE);
#endif
}

std::size_t fyysinen_muisti() {
#ifdef _SC_PHYS_PAGES
  const long sivuja = ::sysconf(_SC_PHYS_PAGES);
  const long sivu = ::sysconf(_SC_PAGESIZE);
  // sysconf() gives -1 for a value it cannot tell; cast to size_t, that would look like an
  // enormous memory.
  if (sivuja <= 0 || sivu <= 0) return 0;
  return static_cast<std::size_t>(sivuja) * static_cast<std::size_t>(sivu);
#else
  return 0;
#endif
}

const char* const* libeditin_nimet() {
#if defined(MUUNNOS_LIBEDIT_NIMET)
  static const char* const nimet[] = {MUUNNOS_LIBEDIT_NIMET, nullptr};
#elif defined(MUUNNOS_LINUX)
  static const char* const nimet[] = {"libedit.so.2", nullptr};
#else
  // Linux, FreeBSD, NetBSD and OpenBSD, macOS; the unversioned name of a
  // development install last.
  static const char* const nimet[] = {
      "libedit.so.2",    "libedit.so.8",  "libedit.so.3", "libedit.so.0",
      "libedit.3.dylib", "libedit.dylib", "libedit.so",   nullptr};
#endif
  // The array is static in every branch, so the pointer stays valid after the return and the
  // caller frees nothing.
  return nimet;
}

const char* voikon_nimi() {
#if defined(MUUNNOS_VOIKKO_NIMI)
  return MUUNNOS_VOIKKO_NIMI;
#else
  return "libvoikko.so.1";
#endif
}

}  // namespace jarjestelma
