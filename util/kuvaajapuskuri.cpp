#include "util/kuvaajapuskuri.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

bool Kuvaajatuloste::kirjoita(const char* alku, std::size_t maara) {
  while (maara > 0) {
    const ssize_t kirjoitettu = ::write(kuvaaja, alku, maara);
    if (kirjoitettu < 0 && errno == EINTR) continue;
    if (kirjoitettu <= 0) return false;
    alku += kirjoitettu;
    maara -= static_cast<std::size_t>(kirjoitettu);
  }
  return true;
}

bool Kuvaajatuloste::tyhjenna() {
  const bool onnistui = kirjoita(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(puskuri, puskuri + kKoko);
  return onnistui;
}

Kuvaajatuloste::int_type Kuvaajatuloste::overflow(int_type merkki) {
  if (!tyhjenna()) return traits_type::eof();
  if (traits_type::eq_int_type(merkki, traits_type::eof())) return traits_type::not_eof(merkki);
  *pptr() = traits_type::to_char_type(merkki);
  pbump(1);
  return merkki;
}

// One copy into the buffer where the bytes fit (libc++'s own xsputn() puts
// them one at a time); a piece larger than the buffer goes out at once
// after what the buffer held, so that the order stays.
std::streamsize Kuvaajatuloste::xsputn(const char_type* merkit, std::streamsize maara) {
  if (maara <= 0) return 0;
  if (maara > epptr() - pptr()) {
    if (!tyhjenna()) return 0;
    if (maara >= kKoko) {
      return kirjoita(merkit, static_cast<std::size_t>(maara)) ? maara : 0;
    }
  }
  std::memcpy(pptr(), merkit, static_cast<std::size_t>(maara));
  pbump(static_cast<int>(maara));
  return maara;
}

int Kuvaajatuloste::sync() { return tyhjenna() ? 0 : -1; }
