#include "util/konsoli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

std::istream& kysy(const std::string& kehote, std::string& vastaus) {
  std::cout << kehote;
  return std::getline(std::cin, vastaus);
}

std::string kysy(const std::string& kehote) {
  std::string vastaus;
  kysy(kehote, vastaus);
  return vastaus;
}

void avaa_suljetut_vakiokuvaajat() {
  // open() takes the lowest free number, so going up from 0 fills each
  // closed one with its own.
  for (int kuvaaja = 0; kuvaaja <= 2; ++kuvaaja) {
    if (::fcntl(kuvaaja, F_GETFD) != -1 || errno != EBADF) continue;
    const int avattu = ::open("/dev/null", kuvaaja == 0 ? O_WRONLY : O_RDONLY);
    if (avattu > 2) ::close(avattu);
  }
}
