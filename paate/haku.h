#ifndef MUUNNOS_PAATE_HAKU_H
#define MUUNNOS_PAATE_HAKU_H

// Whether libedit's incremental history search (Ctrl-R) is on, told from
// the line libedit holds: while the search waits for the next key, libedit
// adds to the line a line feed, "bck:" or "fwd:" (a question mark for the
// colon while nothing matches) and the pattern. The editor needs to know,
// because an arrow key, Home or End ends the search with the match in the
// line and then moves, as a shell's search does.

#include <string_view>

bool hakutilassa(std::wstring_view rivi);

#endif
