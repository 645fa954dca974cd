#ifndef MUUNNOS_FRONT_LATAUS_H
#define MUUNNOS_FRONT_LATAUS_H

// Loading a rule database file into the rule base. Every line is trimmed;
// empty lines and lines that begin with "//" are skipped, and every other line
// must be a rule. A line that is not is reported on standard error, quoted as
// it was read, and loading goes on.

#include "rules/saantokanta.h"

// Loads the file at polku into kanta. Returns false, after reporting it on
// standard error, only when the file cannot be opened or a read from it
// fails; the rules loaded before a failed read then stay in kanta.
bool lue_kanta(Saantokanta& kanta, const char* polku);

#endif
