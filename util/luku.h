#ifndef MUUNNOS_UTIL_LUKU_H
#define MUUNNOS_UTIL_LUKU_H

// Doubles read and written without a stream object per number, with exactly
// the results of the standard streams in the default locale:
// lue_luku() reads what "istream >> double" reads from a stream holding the
// text by the standard's decimal grammar (lue_kuin_virta() in
// util/desimaali.h), and kirjoita_luku() writes what "ostream << double"
// writes with the stream's default format (general notation, precision 6).

#include <cstddef>
#include <string_view>

// Longest text that kirjoita_luku() writes, such as "-2.22507e-308".
constexpr std::size_t kLuvunPituus = 32;

// Skips white space, then extracts a double from the start of the rest.
// Returns false when the extraction fails, the stream's fail flag; arvo is
// then what the extraction leaves there. kaytetty is the number of bytes
// consumed, the white space included.
bool lue_luku(std::string_view teksti, double& arvo, std::size_t& kaytetty);

// Writes the text of the value into puskuri, which has room for
// kLuvunPituus bytes, and returns its length. No terminating NUL.
std::size_t kirjoita_luku(char* puskuri, double arvo);

#endif
