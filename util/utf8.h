#ifndef MUUNNOS_UTIL_UTF8_H
#define MUUNNOS_UTIL_UTF8_H

// Bytes as characters and back, for the line editor, which works on wide
// characters: valid UTF-8 is decoded, and every other byte stands for
// itself as a character of its own, U+DC00 plus the byte (a value no valid
// UTF-8 decodes to), so that any bytes typed come back unchanged, whatever
// the locale.

#include <cstddef>
#include <string>
#include <string_view>

// The character at the start of tavut and the number of bytes it takes: a
// valid UTF-8 character, or U+DC00 plus the first byte when no valid
// character starts there. 0 when tavut is empty, or holds the valid start
// of a character whose other bytes have not arrived yet and loppu is false;
// when loppu says that no more will come, the first byte stands for itself.
std::size_t pura_merkki(std::string_view tavut, bool loppu, wchar_t& merkki);

// Whether merkki, as pura_merkki() decoded it, is a byte that starts no
// valid UTF-8 character and so stands for itself: no valid UTF-8 decodes to
// U+DC80..U+DCFF, and an ASCII byte decodes to itself.
inline bool onko_vieras_tavu(wchar_t merkki) { return merkki >= 0xDC80 && merkki <= 0xDCFF; }

// Whether tavu continues a UTF-8 character (10xxxxxx) rather than starting
// one: a cut between characters, or a count of them, skips these.
inline bool onko_jatkotavu(char tavu) { return (static_cast<unsigned char>(tavu) & 0xC0) == 0x80; }

// The bytes that pura_merkki() decoded into merkit.
std::string tavuiksi(std::wstring_view merkit);

#endif
