#ifndef MUUNNOS_FRONT_VIHJE_H
#define MUUNNOS_FRONT_VIHJE_H

// What went wrong with a request line that could not be answered, and what
// to type instead, in Finnish: a unit that the rule base lacks and the names
// nearest to it, two units that no rule joins and a few names each converts
// to, or the cause of a malformed line (a decimal comma, a letter outside
// a-z and A-Z, a sign such as °, ², / or µ in a name, a number glued to its
// unit, a thousands space, a missing or extra word, a word such as "help"
// typed instead of a request). Every refused line gets a hint. A request
// the hint suggests, whole or as a name to put in place of one, has been
// converted against the rule base first, so it answers. Computed from the
// rule base, the line and the request handler's parse of it; nothing here
// prints. The dialogue shows the
// hint under the error line at a terminal only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "front/pyynto.h"
#include "rules/saantokanta.h"

// A hint and the requests it suggests.
struct Neuvo {
  std::string teksti;
  // Each request line the text suggests, whole or by one name, in the order
  // the text names them; every one converts against the rule base.
  std::vector<std::string> pyynnot;
};

// The hint for rivi, a line that the request handler refused or could not
// convert, from pyynto, the handler's parse of it: the units of a parsed
// request, the form of a refused line. Empty only when the line converts.
// The text is the line's own bytes where it quotes them, not yet made
// visible.
// REQUIRES: pyynto is what vastaa_muunnokseen() (or jasentele_muunnos())
// made of rivi.
Neuvo neuvo(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto);

// The text of neuvo().
std::string vihje(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto);

// The names to suggest for nimi, a unit the rule base lacks, in a request
// whose other unit is toinen: up to five names nearest to nimi among the
// units toinen converts to when toinen is a unit of the rule base, otherwise
// among all its units.
std::vector<std::string> lahimmat_yhteydessa(const Saantokanta& kanta, std::string_view nimi,
                                             const std::string& toinen);

// teksti laid out for a terminal sarakkeet columns wide, as lines that
// begin with two blanks and hold at most sarakkeet columns: broken between
// words, at most two lines, the second ending in "…" where the text goes on.
// A UTF-8 character counts as one column.
std::vector<std::string> vihjeen_rivit(std::string_view teksti, std::size_t sarakkeet);

// teksti as the lines written under an error line at the terminal on
// standard error: in caret notation, laid out by vihjeen_rivit() for the
// terminal's width (80 columns where it does not tell), each ended by a line
// feed.
std::string vihjeen_tekstina(std::string_view teksti);

#endif
