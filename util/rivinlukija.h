#ifndef MUUNNOS_UTIL_RIVINLUKIJA_H
#define MUUNNOS_UTIL_RIVINLUKIJA_H

// Lines read from an input stream the way std::getline() reads them, with
// the output stream flushed only when the next read may have to wait. A
// stream tied to the output flushes it before every read, one write per
// line; this reader takes the input that the stream buffer already holds,
// hands out the complete lines in it, and flushes the output just before a
// read that may wait. Whoever reads the output therefore has every answer
// before the program waits for the next line, as with the tie, but a batch
// of lines costs one write instead of one per line. The input stream should
// not be tied to the output, or every read would flush it again.
//
// Only the stream buffer's documented interface is used: in_avail() for
// what can be taken without waiting, sgetn() of at most that much, and
// sbumpc() for one byte when the buffer shows nothing, which is the read
// that may wait. So the reader works alike with any standard library, with
// the standard input synchronised with C stdio or not: where the buffer
// shows nothing of what it holds (libc++'s std::cin, or a synchronised
// one), lines are read a byte at a time, as std::getline() would read them
// there. It never waits for input beyond the end of the line it reads, so a
// line typed or written to a pipe is answered at once, and the time it
// takes is linear in the input: the search for a line feed goes on where
// the last one stopped.
//
// A line has a bound, kPisinRivi bytes with its line feed unless the caller
// sets another: the reader's buffer holds at most the bound, so that endless
// input without a line feed, such as /dev/zero, cannot take all memory. A
// longer line is handed out cut (katkaistu()), as its first
// kKatkaistunAlku bytes, and the rest of it, up to its line feed, is read
// and dropped before the next line.

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

// The most bytes of one line with its line feed: 128 MiB.
inline constexpr std::size_t kPisinRivi = std::size_t{1} << 27;
// The bytes kept of a line longer than the bound, for its error line.
inline constexpr std::size_t kKatkaistunAlku = 64;

class Rivinlukija {
 public:
  // REQUIRES: raja > kKatkaistunAlku.
  Rivinlukija(std::istream& syote, std::ostream& tuloste, std::size_t raja = kPisinRivi)
      : syote(syote), tuloste(tuloste), raja(raja) {}

  // The next line without its line feed, as std::getline() would give it: a
  // last line without a line feed is still a line, and false means that no
  // line was read (the end of input, or a read error, which then also drops
  // any part of a line read before it). rivi is then left as it was.
  // A line longer than the bound is given as its start, and katkaistu()
  // tells so until the next call.
  // Throws std::bad_alloc when memory runs out for the line, after dropping
  // what it held of the line: the next call drops the rest of it, up to and
  // including its line feed, and gives the line after it.
  bool lue(std::string& rivi);

  // The line that lue() gave last was longer than the bound, and rivi holds
  // only its first kKatkaistunAlku bytes.
  bool katkaistu() const { return katkaistu_rivi; }

 private:
  // Gives puskuri room for tarve bytes, twice its capacity at most up to
  // the bound.
  void kasvata(std::size_t tarve);
  // Appends to puskuri what the stream buffer holds, or else waits for one
  // byte; the lines handed out so far are dropped first, so the buffer
  // holds at most the current line and one piece beyond it. False at the
  // end of input or on a read error.
  bool tayta();
  // What the stream buffer holds now, at most one piece; 0 or less when it
  // shows nothing.
  std::streamsize valmiina();
  // Takes maara bytes that the buffer holds, appending them to osa.
  bool ota(std::string& osa, std::streamsize maara);
  // The read that may wait, of one byte appended to osa; the output is
  // flushed before the first such read of a line. False at the end of
  // input or on a read error.
  bool odota(std::string& osa);
  // Hands out the line of puskuri from kohta to loppu, which is taken
  // first; its start when it is longer than the bound.
  void anna(std::string& rivi, std::size_t loppu);
  // Hands out the rest of the buffer as the last line, if there is one.
  bool anna_viimeinen(std::string& rivi);
  // Gives the start of the line being read, longer than the bound, and drops
  // what the buffer holds of it; the rest is dropped by the next call.
  bool katkaise(std::string& rivi);
  // Reads and drops the rest of a line whose start is gone, up to and
  // including its line feed, keeping what follows in puskuri. False at the
  // end of input or on a read error.
  bool ohita_loppu();
  // Drops what the buffer holds of the line being read, the rest to be
  // dropped by the next call, then throws std::bad_alloc.
  [[noreturn]] void hylkaa_rivi();

  std::istream& syote;
  std::ostream& tuloste;
  std::size_t raja;
  std::string puskuri;          // input taken from the stream, not yet handed out
  std::size_t kohta = 0;        // where the next line in puskuri begins
  std::size_t haettu = 0;       // puskuri before this holds no line feed after kohta
  bool tyhjennetty = false;     // the output was flushed during this line
  bool ohitettava = false;      // the input begins with the rest of a dropped line
  bool katkaistu_rivi = false;  // the line given last was longer than raja
};

#endif
