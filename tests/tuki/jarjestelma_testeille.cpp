#include "tests/tuki/jarjestelma_testeille.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#if defined(__linux__) && !defined(MUUNNOS_SIIRRETTAVA)
#define MUUNNOS_LINUX 1
#include <pty.h>
#include <sys/mman.h>
#endif

namespace jarjestelma {

namespace {

void sulje_exec_yhteydessa(int kuvaaja) { ::fcntl(kuvaaja, F_SETFD, FD_CLOEXEC); }

#ifndef MUUNNOS_LINUX
// posix_openpt() and the name of the terminal; the size is set by ioctl
// where the system has one for it, as every system with terminals does.
bool avaa_posix_pty(int& isanta, int& laite, const winsize& koko) {
  isanta = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (isanta < 0) return false;
  const char* nimi = nullptr;
  if (::grantpt(isanta) == 0 && ::unlockpt(isanta) == 0) nimi = ::ptsname(isanta);
  laite = nimi == nullptr ? -1 : ::open(nimi, O_RDWR | O_NOCTTY);
  if (laite < 0) {
    ::close(isanta);
    isanta = -1;
    return false;
  }
#ifdef TIOCSWINSZ
  ::ioctl(laite, TIOCSWINSZ, &koko);
#endif
  return true;
}
#endif

}  // namespace

bool siirrettava() {
#ifdef MUUNNOS_LINUX
  return false;
#else
  return true;
#endif
}

bool avaa_pty(int& isanta, int& laite, unsigned short rivit, unsigned short sarakkeet) {
  winsize koko{};
  koko.ws_row = rivit;
  koko.ws_col = sarakkeet;
#ifdef MUUNNOS_LINUX
  if (::openpty(&isanta, &laite, nullptr, nullptr, &koko) != 0) return false;
#else
  if (!avaa_posix_pty(isanta, laite, koko)) return false;
#endif
  sulje_exec_yhteydessa(isanta);
  sulje_exec_yhteydessa(laite);
  return true;
}

bool ota_ohjaavaksi(int laite) {
#ifdef MUUNNOS_LINUX
  return ::ioctl(laite, TIOCSCTTY, 0) == 0;
#else
  // A session leader without a terminal that opens one without O_NOCTTY
  // gets it as its controlling terminal on System V systems, Linux among
  // them; the BSDs and macOS need TIOCSCTTY, which they all have.
  const char* nimi = ::ttyname(laite);
  const int avattu = nimi == nullptr ? -1 : ::open(nimi, O_RDWR);
  if (avattu >= 0) ::close(avattu);
  if (::tcgetsid(laite) == ::getsid(0)) return true;
#ifdef TIOCSCTTY
  return ::ioctl(laite, TIOCSCTTY, 0) == 0;
#else
  return false;
#endif
#endif
}

int avaa_muistitiedosto(std::string& polku) {
#ifdef MUUNNOS_LINUX
  const int kuvaaja = ::memfd_create("muunnos_muistitiedosto", MFD_CLOEXEC);
  if (kuvaaja >= 0) polku = "/proc/self/fd/" + std::to_string(kuvaaja);
  return kuvaaja;
#else
  const char* kansio = std::getenv("TMPDIR");
  std::string malli = std::string(kansio != nullptr && *kansio != '\0' ? kansio : "/tmp") +
                      "/muunnos_muistitiedosto_XXXXXX";
  const int kuvaaja = ::mkstemp(malli.data());
  if (kuvaaja >= 0) polku = malli;
  return kuvaaja;
#endif
}

void sulje_muistitiedosto(int kuvaaja, [[maybe_unused]] const std::string& polku) {
  ::close(kuvaaja);
#ifndef MUUNNOS_LINUX
  ::unlink(polku.c_str());
#endif
}

}  // namespace jarjestelma
