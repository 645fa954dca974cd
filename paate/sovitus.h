#ifndef MUUNNOS_PAATE_SOVITUS_H
#define MUUNNOS_PAATE_SOVITUS_H

// Where the line editor starts drawing again after the window's size has
// changed. The terminal has wrapped the shown line again at the new width,
// the cursor on the character it was on, so the prompt starts the number of
// rows above the cursor that the line takes there. When the line grows
// taller than the rows above it, a terminal that wraps again (tmux) puts
// rows from the top of the screen into its history, the line's first rows
// among them, and where the cursor's character went too, the cursor stands
// on the top row; on a wider window it takes rows from its history back
// onto the top of the screen, as many as the line has shrunk. The line is
// then drawn whole from the top row, and the history must not end with the
// old copy of its first rows, which would come back above the line: blank
// rows are scrolled into the history after it, as many as the line has
// rows besides the cursor's, which is more than a wider window can take
// back. A cursor on the top row may stand there for a character out of
// sight, so the blank rows go in whenever the line wraps.
//
// No byte here clears the screen from its top-left corner: a terminal may
// push the whole screen into its history then (tmux does, by default), and
// that copy of the line would come back in the same way.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "paate/tavulukija.h"
#include "util/liitanta.h"

// The rows above the cursor's own that a line takes on a terminal leveys
// columns wide, drawn from the start of a row: sarakkeet holds the columns
// of each character drawn before the cursor, in order, a control character
// that libedit draws as ^X being two of one column. As libedit lays the line
// out (and as a terminal wraps it again), a character that does not fit in
// what is left of its row starts the next one, the rest left blank, and a
// row filled to its end puts the cursor at the start of the next.
// REQUIRES: leveys > 0.
std::size_t riveja_kohdistimen_ylla(const std::vector<std::size_t>& sarakkeet, std::size_t leveys);

// The cursor's row, counting from 0 at the top, from the terminal's answer
// to a question written to it; -1 when no answer comes within
// millisekunteja of the last byte read. Keys typed before the answer stay
// in lukija.jono(), in order.
int kysy_kohdistimen_rivi(Liitanta& liitanta, Tavulukija& lukija, int millisekunteja);

// Takes the first whole answer to the cursor's place (ESC [ row ; column R)
// out of jono and sets rivi to its row (from 1); false when jono holds
// none.
bool ota_kohdistimen_paikka(std::string& jono, unsigned& rivi);

// Whether jakso, a control sequence without its ESC, is such an answer
// whole: one that comes after the wait for it has ended is no key.
bool onko_kohdistimen_paikka(std::string_view jakso);

// The bytes that take the cursor from a column of the row where it stands
// to the start of the row where the prompt must start, riveja_ylla rows
// higher up, clearing from there to the end of the screen; the line has
// riveja_alla rows below the cursor's. kohdistimen_rivi is the row the
// cursor is on (from 0), -1 where it is not known; where the rows above it
// are fewer than riveja_ylla, or it is the top row of a line that wraps,
// the line's first rows may be out of sight.
std::string siirto_kehotteen_alkuun(std::size_t riveja_ylla, std::size_t riveja_alla,
                                    int kohdistimen_rivi);

#endif
