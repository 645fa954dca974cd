#ifndef MUUNNOS_TARKISTUS_TARKISTUS_H
#define MUUNNOS_TARKISTUS_TARKISTUS_H

// The three runs of muunnos-tarkista, each returning the exit status:
// checking a whole database, listing what one unit converts to, and showing
// the route of one conversion. The database is read by the main program's
// own loader; what it cannot read is reported on standard error with the
// main program's message and gives status 2. Error lines go to standard
// error; whether tuloste could be written is for the caller to find out.
// The database file, and the temporary file of the findings that wait for
// their place, are opened, read, written and closed through liitanta.

#include <ostream>
#include <string>

#include "tarkistus/havainto.h"
#include "util/liitanta.h"

// Writes every finding in file order, then the summary, to tuloste, in the
// form tapa gives: the text form ends with a summary line, the gcc form has
// none, the JSON form is one document of the findings and the counts.
// A finding is written as soon as no finding of an earlier line can still
// come: at once while the rules so far close no cycle and no group's
// factors may span more than a double's range, and the rest once the group
// check at the end has run; a finding about the whole file comes last.
// Waiting findings that cannot be read back leave tuloste failed, the
// report short of them and of its summary.
// Returns 0 when there is no error and no warning, 1 when there is.
int tarkista_tietokanta(const char* polku, std::ostream& tuloste, const Tulostustapa& tapa,
                        Liitanta& liitanta);

// Writes, for every unit a route from yksikko reaches, in the rule base's
// order, the value of 1 yksikko in it as muunnos answers it, then a count
// line, and returns 0. When the database does not hold yksikko it writes an
// error line with the nearest names and returns 1; when yksikko is not a
// unit name, or the database cannot be read, 2. In JSON the list is one
// document.
int nayta_muunnokset(const char* polku, const std::string& yksikko, std::ostream& tuloste,
                     Muoto muoto, Liitanta& liitanta);

// Writes the route from lahto to tulos to tuloste and returns 0. When the
// database does not hold one of the units (each missing one is reported,
// with the nearest names), or holds no route between them, it writes an
// error line and returns 1; when a name is not a unit name, or the database
// cannot be read, 2. In JSON the route is one document.
int nayta_reitti(const char* polku, const std::string& lahto, const std::string& tulos,
                 std::ostream& tuloste, Muoto muoto, Liitanta& liitanta);

#endif
