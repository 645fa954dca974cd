#ifndef MUUNNOS_PAATE_LIITETILA_H
#define MUUNNOS_PAATE_LIITETILA_H

// The terminal's bracketed paste. While the mode is on, the terminal sends
// a paste between two marks, ESC [200~ and ESC [201~, so that the editor
// takes what was pasted as text: a Tab or an ESC in it is inserted, not
// obeyed, and only a line end still ends the line. The mode is on only
// while the editor reads a line or the pager waits for a key, so the
// program's answers, and whatever runs after it, never see it. There is one
// terminal, so one mode for the process; whether it is on is kept where a
// signal handler can read it, and a signal that ends the program turns it
// off first (paate/signaalit).

#include <string_view>

#include "util/liitanta.h"

// The mode on: its sequence written to standard output through liitanta,
// after what C stdio holds for it.
// REQUIRES: liitanta lives as long as the program.
void liitetila_paalle(Liitanta& liitanta);

// The mode off, if it is on, written straight to standard output's
// descriptor through the seam liitetila_paalle() was given. Safe in a
// signal handler; standard output's buffer is the caller's to flush first.
void liitetila_pois();

// The paste that the terminal is sending, followed by its marks.
class Liite {
 public:
  // Takes a control sequence read after its ESC: true when it is one of the
  // marks, which then starts or ends the paste; false for any other key.
  bool ota_merkki(std::string_view jakso);

  // Between the start mark and the end mark.
  bool kesken() const { return liitteessa; }

  // Whether merkki, read now, goes to libedit after a quoted insert, so
  // that libedit inserts it: a control character in a paste, but a carriage
  // return or a line feed, which ends the line as typed.
  bool lisataan_tekstina(wchar_t merkki) const;

 private:
  bool liitteessa = false;  // between the start mark and the end mark
};

#endif
