#ifndef MUUNNOS_FRONT_VIHJE_H
#define MUUNNOS_FRONT_VIHJE_H

// What went wrong with a request line that could not be answered, in one
// line of Finnish: a unit that the rule base lacks and the names nearest to
// it, two units that no rule joins and a few names each converts to, or the
// recognisable cause of a malformed line (a decimal comma, a letter outside
// a-z and A-Z, a degree sign, micro sign or slash in a name, a number the
// request grammar does not accept). Computed from the rule base, the line
// and the request handler's parse of it; nothing here prints. The dialogue
// shows the hint under the error line at a terminal only.

#include <string>
#include <string_view>
#include <vector>

#include "front/pyynto.h"
#include "rules/saantokanta.h"

// The hint for rivi, a line that the request handler refused or could not
// convert, from pyynto, the handler's parse of it: the units of a parsed
// request, the form of a refused line. Empty when no cause is recognised
// (or the line converts). The text is the line's own bytes where it quotes
// them, not yet made visible.
// REQUIRES: pyynto is what vastaa_muunnokseen() (or jasentele_muunnos())
// made of rivi.
std::string vihje(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto);

// The names to suggest for nimi, a unit the rule base lacks, in a request
// whose other unit is toinen: up to five names nearest to nimi among the
// units toinen converts to when toinen is a unit of the rule base, otherwise
// among all its units.
std::vector<std::string> lahimmat_yhteydessa(const Saantokanta& kanta, std::string_view nimi,
                                             const std::string& toinen);

#endif
