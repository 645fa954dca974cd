#ifndef MUUNNOS_UTIL_RIVINLUKIJA_H
#define MUUNNOS_UTIL_RIVINLUKIJA_H

// Lines read from an input stream the way std::getline() reads them, with
// the output stream flushed only when the next read would have to wait. A
// stream tied to the output flushes it before every read, one write per
// line; this reader takes whatever input is already available, hands out
// the complete lines in it, and flushes the output just before it waits for
// more. Whoever reads the output therefore has every answer before the
// program waits for the next line, as with the tie, but a batch of lines
// costs one write instead of one per line. The input stream should not be
// tied to the output, or every read would flush it again.

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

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
  static constexpr std::size_t kOsa = 8192;

  // Appends input that is available without waiting; if there is none,
  // flushes the output and waits for some. False at the end of input or on
  // a read error.
  bool tayta();
  // Reads into osa what tayta() would append; 0 when it would return false.
  std::size_t lue_osa(char* osa);
  // Drops the line being read, whose start fills the buffer and whose input
  // goes on with osa, up to its line feed, then throws std::bad_alloc.
  [[noreturn]] void hylkaa_rivi(std::string_view osa);

  std::istream& syote;
  std::ostream& tuloste;
  std::string puskuri;
  std::size_t kohta = 0;
  bool loppu = false;
};

#endif
