#ifndef MUUNNOS_UTIL_NAKYVA_H
#define MUUNNOS_UTIL_NAKYVA_H

// Lines of input quoted in error lines and diagnostics. Written to a
// terminal, control bytes (below 0x20 except tab, and 0x7F) are shown in
// caret notation, "^[" for ESC and "^?" for DEL, so that a line from a
// database or a request cannot move the cursor or reprogram the terminal.
// The C1 controls, which a terminal may honour as well (U+009B is CSI, like
// "ESC ["), are shown as less shows them: the character U+0080..U+009F in
// UTF-8 as "<U+009B>", and a byte 0x80..0x9F that belongs to no valid UTF-8
// character as "<9B>". So are the bidirectional controls U+202A..U+202E
// and U+2066..U+2069 ("<U+202E>"), which would make the terminal show the
// rest of the line in another order than its bytes stand ("Trojan
// Source"). Written anywhere else, the quoted text stays exactly the bytes
// read.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

// teksti with every control character in its visible form; other bytes
// unchanged.
std::string nakyvaksi(std::string_view teksti);

// Records whether standard output and standard error are terminals. The
// programs call it once at their start, from isatty(); until then, and in
// the tests that write to string streams, neither counts as a terminal.
void aseta_paatteet(bool tuloste, bool virheet);

// True when virta is std::cout, std::cerr or std::clog and its file
// descriptor was recorded as a terminal.
bool onko_paatteelle(const std::ostream& virta);

// teksti as it is to be written to virta: its control characters in caret
// notation (nakyvaksi()) when virta is a terminal, the bytes unchanged
// otherwise.
std::string ohjausmerkit_nakyviin(const std::ostream& virta, std::string_view teksti);

// A quoted line as an output item: "virta << lainaus(rivi)" writes rivi in
// caret notation when virta is a terminal and byte for byte otherwise.
struct Lainaus {
  std::string_view teksti;
};
inline Lainaus lainaus(std::string_view teksti) { return {teksti}; }
std::ostream& operator<<(std::ostream& virta, Lainaus lainattava);

#endif
