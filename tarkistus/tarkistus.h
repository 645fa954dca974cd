#ifndef MUUNNOS_TARKISTUS_TARKISTUS_H
#define MUUNNOS_TARKISTUS_TARKISTUS_H

// The two runs of muunnos-tarkista, each returning the exit status: checking
// a whole database, and showing the route of one conversion. The database is
// read by the main program's own loader; what it cannot read is reported on
// standard error with the main program's message and gives status 2.

#include <ostream>
#include <string>

// Writes every diagnostic in file order, then a summary line, to tuloste.
// Returns 0 when there is nothing to report, 1 when there is.
int tarkista_tietokanta(const char* polku, std::ostream& tuloste);

// Writes the route from lahto to tulos to tuloste and returns 0. When the
// database does not hold one of the units, or holds no route between them,
// it writes an error line to standard error and returns 1; when a name is
// not a unit name, or the database cannot be read, 2.
int nayta_reitti(const char* polku, const std::string& lahto, const std::string& tulos,
                 std::ostream& tuloste);

#endif
