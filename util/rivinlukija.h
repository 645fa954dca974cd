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

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

class Rivinlukija {
 public:
  Rivinlukija(std::istream& syote, std::ostream& tuloste) : syote(syote), tuloste(tuloste) {}

  // The next line without its line feed, as std::getline() would give it: a
  // last line without a line feed is still a line, and false means that no
  // line was read (the end of input, or a read error, which then also drops
  // any part of a line read before it). rivi is then left as it was.
  // Throws std::bad_alloc when memory runs out for the line, after dropping
  // the line up to and including its line feed: the next call gives the
  // line after it.
  bool lue(std::string& rivi);

 private:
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
  // Hands out the rest of the buffer as the last line, if there is one.
  bool anna_viimeinen(std::string& rivi);
  // Drops the line being read, whose start is in the buffer, up to its
  // line feed, keeping what follows, then throws std::bad_alloc.
  [[noreturn]] void hylkaa_rivi();

  std::istream& syote;
  std::ostream& tuloste;
  std::string puskuri;       // input taken from the stream, not yet handed out
  std::size_t kohta = 0;     // where the next line in puskuri begins
  std::size_t haettu = 0;    // puskuri before this holds no line feed after kohta
  bool tyhjennetty = false;  // the output was flushed during this line
};

#endif
