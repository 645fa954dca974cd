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
// std::getline() for the rest of a line when nothing is buffered. So the
// reader works alike with any standard library, with the standard input
// synchronised with C stdio or not: where the buffer shows nothing of what
// it holds (libc++'s std::cin, or a synchronised one), every line is read by
// std::getline() after a flush. It never waits for input beyond the end of
// the line it reads, so a line typed or written to a pipe is answered at
// once, and the time it takes is linear in the input: the search for a line
// feed goes on where the last one stopped.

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
  bool lue(std::string& rivi);

 private:
  // Appends what the stream buffer holds, without waiting. False when it
  // shows nothing.
  bool ota_valmiit();
  // The read that may wait: flushes the output, then reads the rest of the
  // line from the stream.
  bool odota_loppu(std::string& rivi);
  // Hands out the rest of the buffer followed by jatko as one line.
  void anna_loput(std::string& rivi);

  std::istream& syote;
  std::ostream& tuloste;
  std::string puskuri;     // input taken from the stream, not yet handed out
  std::size_t kohta = 0;   // where the next line in puskuri begins
  std::size_t haettu = 0;  // puskuri before this holds no line feed after kohta
  std::string jatko;       // the rest of a line read by std::getline()
};

#endif
