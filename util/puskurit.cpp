#include "util/puskurit.h"

#include <poll.h>

#include <cstring>

Syotepuskuri::int_type Syotepuskuri::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (loppu_odottaa) {
    loppu_odottaa = false;
    return traits_type::eof();
  }
  return lue();
}

Syotepuskuri::int_type Syotepuskuri::lue() {
  const long saatu = lue_saatavilla(liitanta, kuvaaja, puskuri, sizeof puskuri);
  setg(puskuri, puskuri, puskuri + (saatu > 0 ? saatu : 0));
  return saatu > 0 ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

// Called where the buffer is empty. Input that poll() finds ready is read
// at once: the read cannot wait. -1 at the end of input, as the standard
// has showmanyc() tell that underflow() would fail.
std::streamsize Syotepuskuri::showmanyc() {
  if (loppu_odottaa) return -1;
  if (odota_valmista(liitanta, kuvaaja, POLLIN, 0) <= 0) return 0;
  if (traits_type::eq_int_type(lue(), traits_type::eof())) {
    loppu_odottaa = true;
    return -1;
  }
  return egptr() - gptr();
}

template <std::size_t Koko>
bool Tulostepuskuri<Koko>::tyhjenna() {
  const bool onnistui =
      kirjoita_kaikki(liitanta, kuvaaja, pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(puskuri, puskuri + Koko);
  return onnistui;
}

template <std::size_t Koko>
typename Tulostepuskuri<Koko>::int_type Tulostepuskuri<Koko>::overflow(int_type merkki) {
  if (!tyhjenna()) return traits_type::eof();
  if (traits_type::eq_int_type(merkki, traits_type::eof())) return traits_type::not_eof(merkki);
  *pptr() = traits_type::to_char_type(merkki);
  pbump(1);
  return merkki;
}

// One copy into the buffer where the bytes fit (libc++'s own xsputn() puts
// them one at a time); a piece larger than the buffer goes out at once
// after what the buffer held, so that the order stays.
template <std::size_t Koko>
std::streamsize Tulostepuskuri<Koko>::xsputn(const char_type* merkit, std::streamsize maara) {
  if (maara <= 0) return 0;
  if (maara > epptr() - pptr()) {
    if (!tyhjenna()) return 0;
    if (static_cast<std::size_t>(maara) >= Koko) {
      return kirjoita_kaikki(liitanta, kuvaaja, merkit, static_cast<std::size_t>(maara)) ? maara
                                                                                    : 0;
    }
  }
  std::memcpy(pptr(), merkit, static_cast<std::size_t>(maara));
  pbump(static_cast<int>(maara));
  return maara;
}

template <std::size_t Koko>
int Tulostepuskuri<Koko>::sync() {
  return tyhjenna() ? 0 : -1;
}

template class Tulostepuskuri<>;
template class Tulostepuskuri<kVirheidenPuskuri>;

void palauta(std::ios& virta, std::streambuf* puskuri) {
  const std::ios::iostate tila = virta.rdstate();
  virta.rdbuf(puskuri);
  virta.setstate(tila);
}
