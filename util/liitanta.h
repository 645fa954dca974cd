#ifndef MUUNNOS_UTIL_LIITANTA_H
#define MUUNNOS_UTIL_LIITANTA_H

// What the programs ask of the system while they run, behind one interface:
// reading and writing a descriptor, waiting for a descriptor or a signal,
// the signal mask and handlers, the terminal's size and mode, whether a
// descriptor is a terminal, opening a library at run time, and the file
// system: opening a file to read, its kind and size, whether a path can be
// read, a temporary file, positioning and closing a descriptor, and the
// page size. The programs read, write, wait and open files only through a
// Liitanta, which their main() hands down, so that a test can hand them a
// fake (tests/tuki/vale_liitanta.h) and stage what a real system does only
// now and then: a signal between two bytes, a short write, EAGAIN, a full
// disk, a file that cannot be read or fails in the middle.
//
// The members are the system's calls one for one, with the system's
// results (-1 and errno on a failure), and no policy of their own. The
// policies are the free functions below, written once over any Liitanta:
//
//  - EINTR: a read, a write or a wait without a mask that a signal broke is
//    made again. A caller that must see the signal waits with odota() and a
//    signal mask.
//  - EAGAIN (a descriptor left non-blocking by another process): a read
//    waits with poll() for input and reads again; a write waits for room
//    and writes the rest. EAGAIN is never an error nor the end of input.
//  - A terminal in non-canonical mode with neither VMIN nor VTIME set reads
//    0 bytes while nothing has been typed; that is waited out the same way,
//    not taken for the end of input. A hang-up still ends it.
//  - Short writes: the rest is written. A write that fails otherwise
//    (EPIPE, ENOSPC, EIO) fails the whole write.
//  - End of input: a read of 0 bytes, otherwise.
//
// jarjestelman_liitanta() is the process's real one; it holds no state, so
// the signal handlers may call it.

#include <signal.h>
#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <string_view>

// A terminal's size; zeros where the descriptor is no terminal or the
// terminal does not tell.
struct PaatteenKoko {
  unsigned short rivit = 0;
  unsigned short sarakkeet = 0;
};

// What fstat(2) and stat(2) tell of a file that the programs use: whether
// it is a regular file, and then its size in bytes.
struct Tiedostotiedot {
  bool tavallinen = false;
  std::size_t koko = 0;
};

class Liitanta {
 public:
  virtual ~Liitanta() = default;

  // read(2) and write(2).
  virtual long lue(int kuvaaja, void* puskuri, std::size_t maara) = 0;
  virtual long kirjoita(int kuvaaja, const void* tavut, std::size_t maara) = 0;

  // Waits until kuvaaja is ready for tapahtumat (POLLIN or POLLOUT), for at
  // most millisekunteja (-1: without end). With maski set, the signal mask
  // is maski during the wait only, atomically (pselect(2)), so a signal
  // held back outside it ends the wait at once. The events that came
  // (POLLIN, POLLOUT, POLLHUP, POLLERR) when ready, 0 when the time ran
  // out, -1 with errno (EINTR when a signal came).
  virtual int odota(int kuvaaja, short tapahtumat, int millisekunteja, const sigset_t* maski) = 0;

  // sigprocmask(2), sigaction(2) and raise(3).
  virtual int pidata(int miten, const sigset_t* joukko, sigset_t* ennen) = 0;
  virtual int kasittele(int signaali, const struct sigaction* uusi, struct sigaction* vanha) = 0;
  virtual int nosta(int signaali) = 0;

  // isatty(3), tcgetattr(3) and tcsetattr(3) with TCSANOW, and the size
  // by TIOCGWINSZ, which every Unix has though POSIX names another call.
  virtual bool onko_paate(int kuvaaja) = 0;
  virtual bool hae_paatteen_tila(int kuvaaja, termios& tila) = 0;
  virtual bool aseta_paatteen_tila(int kuvaaja, const termios& tila) = 0;
  virtual PaatteenKoko hae_paatteen_koko(int kuvaaja) = 0;

  // dlopen(3) with RTLD_NOW | RTLD_LOCAL, and dlsym(3); null where the
  // library or the name is not found.
  virtual void* avaa_kirjasto(const char* nimi) = 0;
  virtual void* hae_funktio(void* kirjasto, const char* nimi) = 0;

  // open(2) of polku for reading, with O_CLOEXEC: the descriptor.
  virtual int avaa_luettavaksi(const char* polku) = 0;
  // A new file for reading and writing, removed already (as by tmpfile(3)),
  // so that it goes when its descriptor is closed: the descriptor.
  virtual int avaa_valiaikainen() = 0;
  // close(2). It leaves errno as it was when it succeeds.
  virtual int sulje(int kuvaaja) = 0;
  // lseek(2) to kohta from the start: the new offset.
  virtual off_t siirry(int kuvaaja, off_t kohta) = 0;
  // fstat(2) and stat(2); false with errno where the system cannot tell.
  virtual bool hae_tiedot(int kuvaaja, Tiedostotiedot& tiedot) = 0;
  virtual bool hae_polun_tiedot(const char* polku, Tiedostotiedot& tiedot) = 0;
  // access(2) with R_OK: whether this process may read polku.
  virtual bool onko_luettava(const char* polku) = 0;

  // sysconf(_SC_PAGESIZE): the bytes of a page of memory.
  virtual std::size_t sivun_koko() = 0;
};

// The system itself. Stateless and safe in a signal handler, as the calls
// it makes are.
Liitanta& jarjestelman_liitanta();

// odota() without a mask, a wait that a signal broke made again (with the
// whole time again): the events that came, 0 when the time ran out, -1 on
// an error of the wait itself.
int odota_valmista(Liitanta& liitanta, int kuvaaja, short tapahtumat, int millisekunteja);

// The bytes that are there to read, at most maara of them, waiting until
// there is one: more than 0, 0 at the end of input, -1 on an error (errno
// tells).
long lue_saatavilla(Liitanta& liitanta, int kuvaaja, char* puskuri, std::size_t maara);

// Exactly maara bytes; false at the end of input before them or on an
// error.
bool lue_taysin(Liitanta& liitanta, int kuvaaja, char* puskuri, std::size_t maara);

// All maara bytes; false when a write failed, some of them written perhaps.
bool kirjoita_kaikki(Liitanta& liitanta, int kuvaaja, const char* tavut, std::size_t maara);

// All of tavut to standard output by kirjoita_kaikki(), a failure let go:
// for the terminal's control sequences, which have no one to report it to
// (the dialogue's own output reports a standard output that fails). Safe
// in a signal handler.
void kirjoita_suoraan(Liitanta& liitanta, std::string_view tavut);

#endif
