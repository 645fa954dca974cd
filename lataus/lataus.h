#ifndef MUUNNOS_LATAUS_LATAUS_H
#define MUUNNOS_LATAUS_LATAUS_H

// Loading a rule database file into the rule base. Every line is trimmed;
// empty lines and lines that begin with "//" are skipped, and every other line
// must be a rule. A line that is not is reported on standard error, quoted as
// it was read, and loading goes on.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "rules/saantokanta.h"
#include "util/liitanta.h"

// Receives one rule line: its number in the file counting from 1, the line
// exactly as read, and the same line trimmed, as views into the file's
// buffer that last for the call.
using Rivinkasittelija =
    std::function<void(std::size_t rivinumero, std::string_view rivi, std::string_view siistitty)>;

// Hands every rule line of the file at polku, in file order, to kasittele,
// and counts in riveja every line read, skipped ones included. Returns false,
// after reporting it on standard error, only when the file cannot be opened,
// a read from it fails or memory runs out (reported as "muisti ei riitä",
// also when kasittele runs out). The program and the database checker read
// a database alike: lue_kanta() reads and cuts the file as this does. The
// file is opened, read and closed through liitanta.
bool lue_saantorivit(const char* polku, const Rivinkasittelija& kasittele, std::size_t& riveja,
                     Liitanta& liitanta);

// The most bytes that the buffer holding a database file may take: half of
// the physical memory, as the system tells it at the first load (no limit
// where it does not tell). A larger file, or endless input such as
// /dev/zero, ends the load with "muisti ei riitä" before the system's
// memory runs out. aseta_puskurin_raja() sets another limit, for the tests;
// 0 brings back the system's.
std::size_t puskurin_raja();
void aseta_puskurin_raja(std::size_t tavuja);

// Loads the file at polku into kanta. Returns false, after reporting it on
// standard error, only when the file cannot be opened or a read from it
// fails, and kanta is then untouched, since the file is read whole before
// any line is handled; or when memory runs out, and kanta then holds the
// rules stored before. The file is opened, read and closed through
// liitanta; without it, through the system's (jarjestelman_liitanta()).
bool lue_kanta(Saantokanta& kanta, const char* polku, Liitanta& liitanta);
// Inline, so that the loader's one call of its line loop can take that
// loop in whole, with the line count in a register.
inline bool lue_kanta(Saantokanta& kanta, const char* polku) {
  return lue_kanta(kanta, polku, jarjestelman_liitanta());
}

#endif
