#ifndef MUUNNOS_PAATE_TAYDENNIN_H
#define MUUNNOS_PAATE_TAYDENNIN_H

// What the line editor asks of its caller at a Tab: the caller knows the
// names, the editor only the line. The editor hands the function the bytes
// before the cursor, and whether the key before this Tab was a Tab too;
// the function answers with what to insert and what to list.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a Tab does: lisays is inserted at the cursor; a non-empty lista is
// shown under the line, which is then drawn again.
struct Taydennys {
  std::string lisays;
  std::vector<std::string> lista;
};

using Taydennin = std::function<Taydennys(std::string_view ennen, bool toinen)>;

#endif
