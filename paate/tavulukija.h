#ifndef MUUNNOS_PAATE_TAVULUKIJA_H
#define MUUNNOS_PAATE_TAVULUKIJA_H

// The bytes typed at the terminal on standard input, for the line editor and
// its pager: the one reader of them, one byte a read, as libedit reads, so
// that nothing typed ahead is taken from the terminal before it is needed.
// Bytes read ahead, such as the rest of a key's control sequence, wait in
// jono() until they are taken.
//
// One rule for signals: a continue (SIGCONT) or a new window size (SIGWINCH)
// ends only the wait for the next key (seuraava() then says so, and the
// caller draws the screen again), never a key half read: the wait for the
// rest of a sequence goes on to its end, and the signal's flag is taken at
// the next key. A read that another signal breaks is made again.

#include <string>

#include "util/liitanta.h"

class Tavulukija {
 public:
  enum class Tulos { kTavu, kSignaali, kLoppu, kVirhe };

  // REQUIRES: kuuntele_signaaleja() (paate/signaalit.h) has been called
  // with liitanta.
  explicit Tavulukija(Liitanta& liitanta) : liitanta(liitanta) {}

  // The next byte, the first of jono() if there is one: kTavu with tavu set,
  // kSignaali where SIGCONT or SIGWINCH came before a byte did, kLoppu at
  // the end of input, kVirhe on a read error.
  Tulos seuraava(char& tavu);

  // One byte typed added to jono(), waiting for it as seuraava() does.
  Tulos lue_jonoon();

  // One more byte into jono() if it comes within millisekunteja; false
  // otherwise, and at the end of input.
  bool lisaa(int millisekunteja);

  // The bytes read and not yet taken; the caller takes them from the front.
  std::string& jono() { return odottavat; }
  bool loppui() const { return loppu; }

 private:
  // A byte from the terminal, after the wait that a signal may end.
  Tulos lue_odottaen(char& tavu);
  // A byte from the terminal, which has one to read.
  Tulos lue(char& tavu);

  Liitanta& liitanta;
  std::string odottavat;
  bool loppu = false;
};

#endif
