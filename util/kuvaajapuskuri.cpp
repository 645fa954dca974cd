#include "util/kuvaajapuskuri.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

Kuvaajapuskuri::int_type Kuvaajapuskuri::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (loppu_odottaa) {
    loppu_odottaa = false;
    return traits_type::eof();
  }
  return lue();
}

Kuvaajapuskuri::int_type Kuvaajapuskuri::lue() {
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

// Called where the buffer is empty. Input that poll() finds ready is read
// at once: the read cannot wait. -1 at the end of input, as the standard
// has showmanyc() tell that underflow() would fail.
std::streamsize Kuvaajapuskuri::showmanyc() {
  if (loppu_odottaa) return -1;
  pollfd kysely{kuvaaja, POLLIN, 0};
  int valmis = 0;
  do {
    valmis = ::poll(&kysely, 1, 0);
  } while (valmis < 0 && errno == EINTR);
  if (valmis <= 0) return 0;
  if (traits_type::eq_int_type(lue(), traits_type::eof())) {
    loppu_odottaa = true;
    return -1;
  }
  return egptr() - gptr();
}
