#include "util/kuvaajapuskuri.h"

#include <unistd.h>

#include <cerrno>

Kuvaajapuskuri::int_type Kuvaajapuskuri::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    const ssize_t saatu = ::read(kuvaaja, puskuri, sizeof puskuri);
    if (saatu > 0) {
      setg(puskuri, puskuri, puskuri + saatu);
      return traits_type::to_int_type(*gptr());
    }
    if (saatu < 0 && errno == EINTR) continue;
    setg(puskuri, puskuri, puskuri);
    return traits_type::eof();
  }
}
