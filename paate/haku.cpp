/*
 * Tells a running search from the line's own text.
 */
#include "paate/haku.h"

bool hakutilassa(std::wstring_view rivi) {
  // The shortest match is five characters, line feed included.
  for (std::size_t kohta = 0; kohta + 5 <= rivi.size(); ++kohta) {
    if (rivi[kohta] != L'\n' || (rivi[kohta + 4] != L':' && rivi[kohta + 4] != L'?')) continue;
    const std::wstring_view nimi = rivi.substr(kohta + 1, 3);
    if (nimi == L"bck" || nimi == L"fwd") return true;
  }
  return false;
}
