#ifndef MUUNNOS_PAATE_SIGNAALIT_H
#define MUUNNOS_PAATE_SIGNAALIT_H

// The signals the line editor answers, and the terminal's bracketed paste
// mode, which a signal that stops or ends the program must turn off first.
// The handlers only set flags; the editor takes them when a read that the
// signal broke returns. One set of flags for the process: there is one
// terminal.

// Installs the handlers: SIGCONT and SIGWINCH set their flags, and SIGINT,
// SIGTERM, SIGHUP, SIGQUIT and SIGTSTP turn the paste mode off and then do
// what they do by default. A signal the program was started to ignore stays
// ignored. Called again after each stop, since libedit's own handlers,
// installed while it reads, pass the signals on to these ones.
void kuuntele_signaaleja();

// Whether the program was continued after a stop (Ctrl-Z, then fg) since
// the last call; the flag is cleared.
bool ota_jatkettu();

// Whether the window's size changed since the last call; the flag is
// cleared.
bool ota_koko_muuttunut();

// Waits until standard input has a byte for read(). A continue or a new
// window size that came while the line was being handled, outside the wait,
// must not wait for the next key to be drawn: SIGCONT and SIGWINCH are held
// back except in pselect() itself, which they then end at once. False when
// one of them came (or had come) first; true otherwise, also on an error,
// which read() then reports.
bool odota_syotetta();

// The paste mode on: its sequence written to standard output, which is
// flushed.
void liitetila_paalle();

// The paste mode off, if it is on, written straight to standard output's
// descriptor. Safe in a signal handler; standard output's buffer is the
// caller's to flush first.
void liitetila_pois();

#endif
