/*
 * Forwards the calls of the Liitanta interface to the operating system, and builds waiting reads
 * and complete writes on top of that interface. The helper functions reach the system through the
 * Liitanta they are given, so another implementation can stand in for it. lue_taysin() repeats
 * lue_saatavilla(), which waits in odota_valmista() when a descriptor has nothing to give;
 * kirjoita_kaikki() waits the same way for room. The layers pass the reason for a failure in
 * errno, so an implementation must set it as the system calls do: EINTR and EAGAIN decide whether
 * a call is retried.
 */
#include "util/liitanta.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

class Jarjestelma final : public Liitanta {
 public:
  long lue(int kuvaaja, void* puskuri, std::size_t maara) override {
    return ::read(kuvaaja, puskuri, maara);
  }

  long kirjoita(int kuvaaja, const void* tavut, std::size_t maara) override {
    return ::write(kuvaaja, tavut, maara);
  }

  int odota(int kuvaaja, short tapahtumat, int millisekunteja, const sigset_t* maski) override {
    if (maski == nullptr || kuvaaja >= FD_SETSIZE) {
      pollfd kysely{kuvaaja, tapahtumat, 0};
      const int valmiina = ::poll(&kysely, 1, millisekunteja);
      // Positive results are the events themselves, 0 is a timeout and -1 an error. poll() may add
      // POLLHUP, POLLERR or POLLNVAL unasked, and lue_saatavilla() depends on seeing them.
      return valmiina > 0 ? kysely.revents : valmiina;
    }
    fd_set joukko;
    FD_ZERO(&joukko);
    // An fd_set has room for numbers below FD_SETSIZE; the test above keeps larger ones away from
    // here.
    FD_SET(kuvaaja, &joukko);
    // 1500 ms becomes 1 s and 500000000 ns. For a negative time this value goes unused: the null
    // pointer passed below means waiting without limit.
    timespec aika{millisekunteja / 1000, (millisekunteja % 1000) * 1000000L};
    const bool luku = (tapahtumat & POLLIN) != 0;
    // pselect() installs maski and starts to wait as one step, so a signal that maski lets through
    // cannot slip in between and leave the wait sleeping. One direction is watched: reading if
    // POLLIN was asked for, otherwise writing.
    const int valmiina = ::pselect(kuvaaja + 1, luku ? &joukko : nullptr, luku ? nullptr : &joukko,
                                   nullptr, millisekunteja < 0 ? nullptr : &aika, maski);
    // pselect() gives no event bits, so the requested ones are returned; a hang-up cannot be told
    // apart on this path.
    return valmiina > 0 ? tapahtumat : valmiina;
  }

  int pidata(int miten, const sigset_t* joukko, sigset_t* ennen) override {
    return ::sigprocmask(miten, joukko, ennen);
  }

  int kasittele(int signaali, const struct sigaction* uusi, struct sigaction* vanha) override {
    return ::sigaction(signaali, uusi, vanha);
  }

  int nosta(int signaali) override { return ::raise(signaali); }

  bool onko_paate(int kuvaaja) override { return ::isatty(kuvaaja) == 1; }

  bool hae_paatteen_tila(int kuvaaja, termios& tila) override {
    return ::tcgetattr(kuvaaja, &tila) == 0;
  }

  bool aseta_paatteen_tila(int kuvaaja, const termios& tila) override {
    // TCSANOW applies the change at once, without waiting for pending output or discarding typed
    // input.
    return ::tcsetattr(kuvaaja, TCSANOW, &tila) == 0;
  }

  PaatteenKoko hae_paatteen_koko([[maybe_unused]] int kuvaaja) override {
    PaatteenKoko koko;
#ifdef TIOCGWINSZ
    struct winsize ikkuna {};
    if (::ioctl(kuvaaja, TIOCGWINSZ, &ikkuna) == 0) {
      koko.rivit = ikkuna.ws_row;
      koko.sarakkeet = ikkuna.ws_col;
    }
#endif
    return koko;
  }

  // RTLD_NOW makes a library with unresolved symbols fail here instead of at a later call;
  // RTLD_LOCAL keeps its symbols from libraries loaded afterwards.
  void* avaa_kirjasto(const char* nimi) override { return ::dlopen(nimi, RTLD_NOW | RTLD_LOCAL); }

  void* hae_funktio(void* kirjasto, const char* nimi) override { return ::dlsym(kirjasto, nimi); }

  int avaa_luettavaksi(const char* polku) override { return ::open(polku, O_RDONLY | O_CLOEXEC); }

  // tmpfile() knows where such a file may be made and removes it at once;
  // the descriptor is kept and the stream let go.
  int avaa_valiaikainen() override {
    std::FILE* tiedosto = std::tmpfile();
    if (tiedosto == nullptr) return -1;
    // fclose() closes the stream's own descriptor, so a duplicate is needed to keep the nameless
    // file alive. It is also closed on exec.
    const int kuvaaja = ::fcntl(fileno(tiedosto), F_DUPFD_CLOEXEC, 0);
    // fclose() may change errno, which must still tell why the duplication failed.
    const int virhe = errno;
    std::fclose(tiedosto);
    errno = virhe;
    return kuvaaja;
  }

  int sulje(int kuvaaja) override {
    const int ennen = errno;
    const int tulos = ::close(kuvaaja);
    // A successful close leaves errno as it was, so cleaning up after a failed call does not hide
    // that call's reason; a failed close reports its own.
    if (tulos == 0) errno = ennen;
    return tulos;
  }

  off_t siirry(int kuvaaja, off_t kohta) override { return ::lseek(kuvaaja, kohta, SEEK_SET); }

  bool hae_tiedot(int kuvaaja, Tiedostotiedot& tiedot) override {
    struct stat tila {};
    return ::fstat(kuvaaja, &tila) == 0 && tiedoiksi(tila, tiedot);
  }

  bool hae_polun_tiedot(const char* polku, Tiedostotiedot& tiedot) override {
    struct stat tila {};
    return ::stat(polku, &tila) == 0 && tiedoiksi(tila, tiedot);
  }

  bool onko_luettava(const char* polku) override { return ::access(polku, R_OK) == 0; }

  std::size_t sivun_koko() override { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

 private:
  static bool tiedoiksi(const struct stat& tila, Tiedostotiedot& tiedot) {
    tiedot.tavallinen = S_ISREG(tila.st_mode);
    // st_size is used for regular files alone, so a pipe or a terminal reports 0.
    tiedot.koko = tiedot.tavallinen ? static_cast<std::size_t>(tila.st_size) : 0;
    return true;
  }
};

// A read of 0 bytes is no end of input at a terminal in non-canonical mode
// with VMIN and VTIME 0: it only says that nothing has been typed yet.
bool lukee_tyhjaa(Liitanta& liitanta, int kuvaaja) {
  termios tila{};
  // ICANON is tested before the two counts because POSIX lets VMIN and VTIME share their slots
  // with the VEOF and VEOL characters of canonical mode.
  return liitanta.onko_paate(kuvaaja) && liitanta.hae_paatteen_tila(kuvaaja, tila) &&
         (tila.c_lflag & ICANON) == 0 && tila.c_cc[VMIN] == 0 && tila.c_cc[VTIME] == 0;
}

// POSIX allows the two numbers to be equal or different, so both are tested.
bool odota_uudestaan(int errnumero) { return errnumero == EAGAIN || errnumero == EWOULDBLOCK; }

}  // namespace

Liitanta& jarjestelman_liitanta() {
  // Made at the first call and shared by all later ones; the class has no data members.
  static Jarjestelma jarjestelma;
  return jarjestelma;
}

int odota_valmista(Liitanta& liitanta, int kuvaaja, short tapahtumat, int millisekunteja) {
  for (;;) {
    const int tulleet = liitanta.odota(kuvaaja, tapahtumat, millisekunteja, nullptr);
    if (tulleet < 0 && errno == EINTR) continue;
    return tulleet;
  }
}

// Returns as soon as some bytes arrive, possibly fewer than maara; 0 is the end of input and -1 an
// error with errno set.
long lue_saatavilla(Liitanta& liitanta, int kuvaaja, char* puskuri, std::size_t maara) {
  for (;;) {
    const long saatu = liitanta.lue(kuvaaja, puskuri, maara);
    if (saatu > 0) return saatu;
    if (saatu < 0 && errno == EINTR) continue;
    if (saatu < 0) {
      // The read after the wait tells the end of input or an error itself.
      if (!odota_uudestaan(errno)) return -1;
      // Waiting without a time limit makes a non-blocking descriptor behave like a blocking one,
      // without spinning on EAGAIN.
      if (odota_valmista(liitanta, kuvaaja, POLLIN, -1) < 0) return -1;
      continue;
    }
    if (!lukee_tyhjaa(liitanta, kuvaaja)) return 0;
    // Such a terminal reads 0 bytes after a hang-up too, and poll() tells
    // that one apart.
    const int tulleet = odota_valmista(liitanta, kuvaaja, POLLIN, -1);
    // A typed key gives POLLIN alone, and the loop reads again; a hang-up or a failed wait ends as
    // end of input.
    if (tulleet <= 0 || (tulleet & (POLLHUP | POLLERR | POLLNVAL)) != 0) return 0;
  }
}

bool lue_taysin(Liitanta& liitanta, int kuvaaja, char* puskuri, std::size_t maara) {
  while (maara > 0) {
    const long saatu = lue_saatavilla(liitanta, kuvaaja, puskuri, maara);
    // An early end and an error both give false. What was read before stays in puskuri, but its
    // length is not told.
    if (saatu <= 0) return false;
    puskuri += saatu;
    maara -= static_cast<std::size_t>(saatu);
  }
  return true;
}

bool kirjoita_kaikki(Liitanta& liitanta, int kuvaaja, const char* tavut, std::size_t maara) {
  while (maara > 0) {
    const long kirjoitettu = liitanta.kirjoita(kuvaaja, tavut, maara);
    if (kirjoitettu < 0 && errno == EINTR) continue;
    if (kirjoitettu < 0 && odota_uudestaan(errno)) {
      // A reader that has gone makes the next write fail with EPIPE.
      if (odota_valmista(liitanta, kuvaaja, POLLOUT, -1) < 0) return false;
      continue;
    }
    // A write of 0 bytes counts as failure; retrying it could loop forever.
    if (kirjoitettu <= 0) return false;
    // write() may take a part: if 4 of 10 bytes go out, the next round starts at the fifth with 6
    // left.
    tavut += kirjoitettu;
    maara -= static_cast<std::size_t>(kirjoitettu);
  }
  return true;
}

void kirjoita_suoraan(Liitanta& liitanta, std::string_view tavut) {
  // The bytes bypass std::cout, so text still in its buffer is not flushed first. A failed write
  // is deliberately ignored.
  static_cast<void>(kirjoita_kaikki(liitanta, STDOUT_FILENO, tavut.data(), tavut.size()));
}
