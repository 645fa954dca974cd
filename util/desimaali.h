#ifndef MUUNNOS_UTIL_DESIMAALI_H
#define MUUNNOS_UTIL_DESIMAALI_H

// Decimal numbers read without a stream, in the part of the stream's number
// grammar that every conversion below reads alike: an optional minus, digits
// with at most one point, at least one digit, and an optional exponent with
// digits. Every conversion rounds correctly, so all give the bits that
// "istream >> double" gives for the same text wherever it accepts it.
//
// The program converts with fast_float's from_chars where the build finds
// its header (Debian's libfast-float-dev), else with the standard library's
// from_chars where it has one for double (found by the build, not by the
// library's name), and with strtod otherwise; the program never changes its
// locale, so strtod reads the default locale's point. The build option
// MUUNNOS_SIIRRETTAVA takes strtod where only the library's from_chars
// exists, and MUUNNOS_FAST_FLOAT=OFF leaves fast_float out, so that every
// path is built and tested.

#include <cstddef>
#include <string_view>

// The length of the number of the form above at the start of teksti, 0 when
// none starts there. An "e" not followed by exponent digits ends the number
// before it (the stream would take it and fail).
std::size_t desimaalin_pituus(std::string_view teksti);

// Converts the whole of luku, a number of the form above, into arvo. False
// when the value is out of range: it overflows, or rounds to a subnormal or
// to zero where it is not zero (whether the stream accepts such a value
// differs between libraries, so it is left to the stream).
bool muunna_desimaali(std::string_view luku, double& arvo);

// The number of the form above at the start of teksti, cut and converted:
// its length, arvo then holding its value, or 0 when no number starts there
// or muunna_desimaali() refuses it (arvo is then unspecified). Exactly
// desimaalin_pituus() followed by muunna_desimaali() of that many bytes;
// with fast_float, whose from_chars reads this form and stops where it ends,
// in one pass over the bytes instead of two, as the rule lines of a
// database read every number. A number of digits with at most one point,
// no exponent, that is exact as an integer over a power of ten, as nearly
// every factor of a database is, is read by one division before either.
std::size_t lue_desimaali(std::string_view teksti, double& arvo);

// Reads a double from the start of teksti as the standard input streams
// read one by the C++ standard's grammar in the default locale: they gather
// an optional sign, digits with at most one point and, after a digit, an
// "e" or "E" with an optional sign and digits, stopping at the first byte
// that cannot continue that; then the gathered text must be a number. This
// is what libstdc++ does; libc++ also gathers hexadecimal numbers, "inf" and
// "nan", which the program's grammar does not have, so the program reads its
// numbers here rather than through the library's stream. Returns the bytes
// gathered, all of which are used up even when they fail to be a number.
// onnistui is false when they are not a number (arvo is then 0) or when it
// overflows (arvo is then the largest double of its sign), as the stream
// sets its fail flag then.
std::size_t lue_kuin_virta(std::string_view teksti, double& arvo, bool& onnistui);

namespace desimaali {

// Whether from_charsilla() is a from_chars (fast_float's or the library's);
// where it is not, it converts with strtod.
extern const bool kFromChars;

// The two conversions that muunna_desimaali() chooses between, with its
// contract; only the tests call them directly.
bool from_charsilla(std::string_view luku, double& arvo);
bool strtodilla(std::string_view luku, double& arvo);

}  // namespace desimaali

#endif
