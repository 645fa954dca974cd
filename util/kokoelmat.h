#ifndef MUUNNOS_UTIL_KOKOELMAT_H
#define MUUNNOS_UTIL_KOKOELMAT_H

// Small helpers that fill sequences: every line of a stream into strings, and
// one integer sequence appended to another.

#include <istream>
#include <string>
#include <vector>

// Appends every line of the stream, exactly as read and empty lines included,
// to the end of rivit. Stops at the end of input or a read error; the stream
// is left with its fail flag set.
void lue_tdosto_stringeihin(std::vector<std::string>& rivit, std::istream& virta);

// Appends the elements of lisattavat to the end of kohde, in order. Appending
// a sequence to itself doubles it.
void push_back(std::vector<int>& kohde, const std::vector<int>& lisattavat);

#endif
