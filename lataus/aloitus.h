#ifndef MUUNNOS_LATAUS_ALOITUS_H
#define MUUNNOS_LATAUS_ALOITUS_H

// The help that follows an error line of the program's start at a terminal:
// how the program is called, why a database could not be opened, and where
// a rejected line of the database stands and how to see what is wrong with
// it. Each function returns whole lines, each ended by a line feed and
// indented as the hint lines of the dialogue; nothing here prints, and the
// callers write these only where standard error is a terminal. Paths are in
// caret notation.

#include <cstddef>
#include <string>
#include <string_view>

#include "util/liitanta.h"

// "käyttö: muunnos TIETOKANTA" with the manual page, and on a line of its
// own an example with a path of the bundled database that is there:
// installed, or in the clone of an uninstalled build, as liitanta finds
// it readable.
std::string kayttoohje(Liitanta& liitanta);

// Why the database at polku could not be opened, from errno's value
// virhenumero: the path and the reason.
std::string avausvirheen_syy(std::string_view polku, int virhenumero);

// For the rejected line rivi, number rivinumero of the database at polku:
// the line number, a byte-order mark at the start of the file named as such,
// a CR at its end told to be a CRLF line end and no fault, and the
// checker's command that tells what is wrong, which works as typed (a path
// that begins with "-" follows "--").
std::string hylatyn_rivin_vihje(std::string_view polku, std::size_t rivinumero,
                                std::string_view rivi);

#endif
