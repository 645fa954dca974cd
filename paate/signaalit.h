#ifndef MUUNNOS_PAATE_SIGNAALIT_H
#define MUUNNOS_PAATE_SIGNAALIT_H

// The signals the line editor answers, and the terminal's state that a
// signal ending the program must put back first: its mode, the bracketed
// paste mode (paate/liitetila), the cursor on a line of its own. The handlers only set flags
// or put the terminal back; the editor takes the flags in odota_syotetta().
// One set of flags for the process, as there is one terminal; every call
// goes through the one seam given to kuuntele_signaaleja().

#include "util/liitanta.h"

// Installs the handlers: SIGCONT and SIGWINCH set their flags, and every
// other signal that would end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGUSR1, SIGALRM, SIGPIPE, SIGABRT, SIGSEGV and the rest), and SIGTSTP,
// which stops it, put the terminal back and then do what they do by
// default, raised again so that the exit status and any core dump stay the
// signal's. A signal the program was started to ignore, or that something
// else already handles, stays as it is. Called again after each stop, since
// libedit's own handlers, installed while it reads, pass the signals on to
// these ones.
// REQUIRES: liitanta lives as long as the program.
void kuuntele_signaaleja(Liitanta& liitanta);

// Keeps the mode standard input's terminal has now as the one a signal
// that ends the program puts back: the mode from before the editor set its
// own.
void muista_paatteen_tila();

// Whether the program was continued after a stop (Ctrl-Z, then fg) since
// the last call; the flag is cleared.
bool ota_jatkettu();

// Whether the window's size changed since the last call; the flag is
// cleared.
bool ota_koko_muuttunut();

// Waits until standard input has a byte for read(). A continue or a new
// window size that comes while the line is being handled, outside the wait,
// must not wait for the next key to be drawn: SIGCONT and SIGWINCH are held
// back except in the wait itself, which they then end at once. False when
// one of them came (or had come) first; true otherwise, also on an error,
// which the read then reports.
bool odota_syotetta();

#endif
