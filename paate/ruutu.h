#ifndef MUUNNOS_PAATE_RUUTU_H
#define MUUNNOS_PAATE_RUUTU_H

// The editor's own writes to the screen. libedit writes the line through C
// stdio's standard output, so what that holds goes out first and the
// screen keeps its order; then the bytes go to standard output's descriptor
// through the seam. A failed write is not reported: the screen is past
// mending then, and the dialogue's own output reports the failure.

#include <string_view>

#include "util/liitanta.h"

void kirjoita_ruudulle(Liitanta& liitanta, std::string_view teksti);

#endif
