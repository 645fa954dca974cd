#ifndef MUUNNOS_UTIL_PUSKURIT_H
#define MUUNNOS_UTIL_PUSKURIT_H

// An input stream buffer over a file descriptor that shows what it holds:
// in_avail() gives the bytes of its last read not yet taken, which the line
// reader (util/rivinlukija.h) needs to hand out the lines of a batch without
// flushing the output before each one. Every standard library's std::cin
// does not show that (libc++'s never does), so the dialogue installs this
// buffer into std::cin where it reads lines itself.
//
// A read asks the system for at most one buffer's worth and takes what it
// gives, which is what the pipe or the terminal holds at that moment: it
// waits only when nothing at all is there, so input past the line being
// answered is never waited for (as long as the caller asks for no more than
// in_avail() shows, as the line reader does). Where the buffer is empty,
// in_avail() asks the system whether more input is there already, and takes
// it: a batch longer than the buffer is then read on without a flush
// between its pieces, as libstdc++'s file buffer reads a pipe. Reads go
// through the system seam (util/liitanta.h) and its policy: a signal or a
// descriptor left non-blocking makes no end of input; an error reads as the
// end of input, as a stream's error does. Nothing is ever written, and the
// descriptor is not closed.

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <type_traits>

#include "util/liitanta.h"

class Syotepuskuri : public std::streambuf {
 public:
  Syotepuskuri(Liitanta& liitanta, int kuvaaja) : liitanta(liitanta), kuvaaja(kuvaaja) {}
  Syotepuskuri(const Syotepuskuri&) = delete;
  Syotepuskuri& operator=(const Syotepuskuri&) = delete;

 protected:
  int_type underflow() override;
  std::streamsize showmanyc() override;

 private:
  static constexpr int kKoko = 1 << 16;
  // One read of the descriptor into the buffer; eof at the end of input
  // or on an error.
  int_type lue();

  Liitanta& liitanta;
  int kuvaaja;
  // showmanyc() met the end of input: the next underflow() reports it
  // without reading again, since a terminal tells its end (Ctrl-D) only
  // once and a second read would wait for more.
  bool loppu_odottaa = false;
  char puskuri[kKoko];
};

// An output stream buffer over a file descriptor, put into std::cout for
// the whole run: every standard library's std::cout then writes its answers
// in the same large pieces (libc++'s goes through C stdio, a write of 4 KiB
// at a time through a pipe, and libstdc++'s one of 8 KiB). It writes only
// when it is full, when it is flushed (the line reader flushes standard
// output before it waits for input, and the dialogue at its end and before
// each read of the line editor), and when it goes. Writes go through the
// system seam and its policy: a signal, a short write or a descriptor left
// non-blocking (EAGAIN) does not fail them. A write that fails otherwise
// fails the flush, as a file buffer's does, so the stream is set bad and
// the dialogue reports it; what was held is then dropped. The descriptor is
// not closed.
// Koko is the buffer's bytes, held in the object: 64 KiB for the answers;
// standard error, which is flushed after every line, takes a small one, so
// that it costs the stack little where memory is short.
template <std::size_t Koko = (std::size_t{1} << 16)>
class Tulostepuskuri : public std::streambuf {
 public:
  Tulostepuskuri(Liitanta& liitanta, int kuvaaja) : liitanta(liitanta), kuvaaja(kuvaaja) {
    setp(puskuri, puskuri + Koko);
  }
  ~Tulostepuskuri() override { sync(); }
  Tulostepuskuri(const Tulostepuskuri&) = delete;
  Tulostepuskuri& operator=(const Tulostepuskuri&) = delete;

 protected:
  int_type overflow(int_type merkki) override;
  std::streamsize xsputn(const char_type* merkit, std::streamsize maara) override;
  int sync() override;

 private:
  // Writes what the buffer holds, and empties it either way; false when a
  // write failed.
  bool tyhjenna();

  Liitanta& liitanta;
  int kuvaaja;
  char puskuri[Koko];
};

// Standard error's buffer: an error line longer than it goes out at once,
// in one write as a shorter one does.
constexpr std::size_t kVirheidenPuskuri = 256;
extern template class Tulostepuskuri<>;
extern template class Tulostepuskuri<kVirheidenPuskuri>;

// One of the standard streams put on a buffer of the program's own over a
// descriptor for the object's life: a Syotepuskuri under an input stream, a
// Tulostepuskuri under an output stream, which is flushed before the stream
// gets its own buffer back. The stream keeps its state, a failed write
// included, so that the caller can still report it.
void palauta(std::ios& virta, std::streambuf* puskuri);

template <class Virta, class Puskuri>
class VirranPuskuri {
 public:
  VirranPuskuri(Virta& virta, Liitanta& liitanta, int kuvaaja)
      : virta(virta), puskuri(liitanta, kuvaaja), vanha(virta.rdbuf(&puskuri)) {}
  ~VirranPuskuri() {
    if constexpr (std::is_base_of_v<std::ostream, Virta>) virta.flush();
    palauta(virta, vanha);
  }
  VirranPuskuri(const VirranPuskuri&) = delete;
  VirranPuskuri& operator=(const VirranPuskuri&) = delete;

 private:
  Virta& virta;
  Puskuri puskuri;
  std::streambuf* vanha;
};

using VirranSyote = VirranPuskuri<std::istream, Syotepuskuri>;
using VirranTuloste = VirranPuskuri<std::ostream, Tulostepuskuri<>>;
using VirranVirheet = VirranPuskuri<std::ostream, Tulostepuskuri<kVirheidenPuskuri>>;

#endif
