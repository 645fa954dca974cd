#ifndef MUUNNOS_UTIL_LUKU_H
#define MUUNNOS_UTIL_LUKU_H

// Doubles read and written without a stream object per number, with exactly
// the results of the standard streams in the default locale:
// lue_luku() reads what "istream >> double" reads from a stream holding the
// text by the standard's decimal grammar (lue_kuin_virta() in
// util/desimaali.h, which libstdc++'s stream follows and libc++'s widens),
// and kirjoita_luku() writes what "ostream << double" writes with the
// stream's default format (general notation, precision 6).
//
// Reading has a fast path: a number of the plain form is read straight from
// its bytes by util/desimaali, which rounds exactly as the stream does;
// everything else goes to the reading by the stream's grammar. That reading
// defines every verdict; the fast path may only accept a subset.

#include <cstddef>
#include <string>
#include <string_view>

// Longest text that kirjoita_luku() writes, such as "-2.22507e-308".
constexpr std::size_t kLuvunPituus = 32;

// Skips white space, then extracts a double from the start of the rest.
// Returns false when the extraction fails, the stream's fail flag; arvo is
// then what the extraction leaves there. kaytetty is the number of bytes
// consumed, the white space included.
bool lue_luku(std::string_view teksti, double& arvo, std::size_t& kaytetty);

// lue_luku() without the fast path: the reading by the stream's grammar on
// every text. The reference the fast path is tested against; it is tested
// against the library's stream.
bool lue_luku_virrasta(std::string_view teksti, double& arvo, std::size_t& kaytetty);

// The fast path: a number at the very start of teksti (no white space
// before it) of the form: an optional minus, digits with at most one point
// and at least one digit, and optionally an exponent with digits. True only
// where the stream would read the same value, succeed and stop at the same
// byte, pituus then being the number's length; false for every text it is
// not sure of (a leading plus, "1e" without digits, a number out of range,
// inf, nan, hexadecimal), which leaves arvo and pituus unspecified.
bool lue_tavallinen_luku(std::string_view teksti, double& arvo, std::size_t& pituus);

// What the message on a decimal comma begins with; the number to write
// follows it.
inline constexpr std::string_view kDesimaalierotinOnPiste = "desimaalierotin on piste: ";

// The number written with a decimal comma that begins at alku in teksti, its
// comma at pilkku made a point, as far as lue_luku() then reads it: the
// number as it should be written, sign and exponent included. The text
// looked at ends at the first white space after the comma.
// REQUIRES: alku <= pilkku < teksti.size().
std::string pilkku_pisteeksi(std::string_view teksti, std::size_t alku, std::size_t pilkku);

// Writes the text of the value into puskuri, which has room for
// kLuvunPituus bytes, and returns its length. No terminating NUL.
std::size_t kirjoita_luku(char* puskuri, double arvo);

#endif
