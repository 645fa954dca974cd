#ifndef MUUNNOS_TESTS_TIETOKANTA_RYHMAT_H
#define MUUNNOS_TESTS_TIETOKANTA_RYHMAT_H

// The bundled database read group by group. A group starts at a header, a
// comment line of the form "// Name (perusyksikkö X)", and holds every rule
// line after it up to the next header. Other comment lines and empty lines
// belong to no group. The rules of one group are loaded with the program's
// own rule parser, so a group is seen exactly as muunnos sees it.

#include <istream>
#include <string>
#include <vector>

#include "rules/saantokanta.h"

struct Ryhma {
  std::string nimi;                // the quantity, as in the header
  std::string perusyksikko;        // the base unit the header names
  std::vector<std::string> rivit;  // trimmed rule lines, in file order
};

// Splits the database into groups in file order. Rule lines that stand
// before the first header form a first group with an empty name.
std::vector<Ryhma> lue_ryhmat(std::istream& virta);

// Loads every rule line of the group into kanta and returns how many of
// them the rule parser rejected.
int lataa_ryhma(const Ryhma& ryhma, Saantokanta& kanta);

// The names of every unit that has a rule in kanta, in byte order.
std::vector<std::string> kannan_yksikot(const Saantokanta& kanta);

#endif
