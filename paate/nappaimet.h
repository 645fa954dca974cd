#ifndef MUUNNOS_PAATE_NAPPAIMET_H
#define MUUNNOS_PAATE_NAPPAIMET_H

// The control sequences that a terminal sends for a key, read by the line
// editor after an ESC: how long one is, and which of them move the cursor;
// and which characters are control characters.

#include <cstddef>
#include <string_view>

// The length of the terminal's control sequence that follows an ESC at the
// start of tavut: a CSI sequence ("[", parameters, a final byte) or an SS3
// one ("O" and one byte). 0 when tavut begins with anything else;
// std::string_view::npos when the sequence has not yet ended.
std::size_t ohjausjakson_pituus(std::string_view tavut);

// Whether the sequence after an ESC is an arrow key, Home or End.
bool onko_siirtonappain(std::string_view jakso);

// A control character, which a key such as Tab or ESC sends and libedit
// shows as ^X: below 0x20, or DEL.
inline bool onko_ohjausmerkki(wchar_t merkki) { return merkki < 0x20 || merkki == 0x7F; }

#endif
