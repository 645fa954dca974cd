#ifndef MUUNNOS_FRONT_VUOROPUHELU_H
#define MUUNNOS_FRONT_VUOROPUHELU_H

// The console dialogue: the prompt, one request line read from standard input,
// its answer, and again, until a read fails (the end of input or a read error),
// or until standard output has failed. No request line ends the dialogue. At
// the end the line of the last prompt is ended with a line feed and standard
// output is flushed.
// When standard input and standard output are both terminals, and the
// program is built with the line editor (MUUNNOS_RIVIEDITORI) and can open
// libedit at run time, lines are read through the editor (paate/riviedi),
// with Tab completing unit names; the answers and error lines are the same.
// At a terminal, standard error a terminal too, a refused line's error line
// is followed by its hint (opastus/vihje).

#include "rules/saantokanta.h"
#include "util/liitanta.h"

// Holds the whole dialogue against kanta. Returns false when standard output
// is in a failed state after the final flush, that is when some of the
// dialogue could not be written; the caller reports it. Whether the
// descriptors are terminals, and the editor's calls, go through liitanta;
// the standard streams are the caller's.
bool pida_vuoropuhelu(const Saantokanta& kanta, Liitanta& liitanta);

#endif
