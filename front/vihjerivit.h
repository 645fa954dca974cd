#ifndef MUUNNOS_FRONT_VIHJERIVIT_H
#define MUUNNOS_FRONT_VIHJERIVIT_H

// A hint, or the usage lines after a start-up error, laid out for the terminal:
// lines that begin with two blanks and fit its width. A suggestion between
// apostrophes ("kirjoita '5 km m'") is never cut: where the text is too long,
// the explanation before it is shortened instead.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/liitanta.h"

// teksti laid out for a terminal sarakkeet columns wide (20 at least), as
// lines that begin with two blanks and hold at most sarakkeet columns:
// broken between words, at most two lines. Where the text goes on beyond
// them, the explanation before the last quoted part is cut with "…" and the
// quoted part, when it fits on a line of its own, stays whole; otherwise
// the second line ends in "…". A UTF-8 character counts as one column.
std::vector<std::string> vihjeen_rivit(std::string_view teksti, std::size_t sarakkeet);

// rivit, lines already visible and each ended by a line feed (their
// indentation aside), each broken between words as vihjeen_rivit() breaks
// a hint, for the width of the terminal on standard error as liitanta tells
// it (80 columns where it does not tell), but into as many lines as it
// takes: the usage lines at start-up, whose command is never cut.
std::string rivitetty(std::string_view rivit, Liitanta& liitanta);

// teksti as the lines written under an error line at the terminal on
// standard error: in caret notation, laid out by vihjeen_rivit() for the
// terminal's width as liitanta tells it (80 columns where it does not tell),
// each ended by a line feed.
std::string vihjeen_tekstina(std::string_view teksti, Liitanta& liitanta);

#endif
