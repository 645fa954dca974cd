#ifndef MUUNNOS_PAATE_SIVUTIN_H
#define MUUNNOS_PAATE_SIVUTIN_H

// The list a Tab shows under the line: laid out in columns, asked about
// first when it is long, and shown a screen at a time. The keys are read
// through the editor's byte reader, so keys typed ahead are not lost. A
// stop and fg while the pager waits draws its question again. A new window
// size at the question what next draws that question again too, and the
// names not yet on the screen are laid out for the new width, in screens
// of the new height; a new size at either question is also kept for the
// editor (koko_muuttui()), which draws the line again after the list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "paate/tavulukija.h"
#include "util/liitanta.h"

// The names as lines of columns for a screen leveys columns wide, in the
// given order across each line; one name a line when they do not fit.
std::string sarakkeina(const std::vector<std::string>& nimet, std::size_t leveys);

class Sivutin {
 public:
  // REQUIRES: liitanta and lukija outlive the pager.
  Sivutin(Liitanta& liitanta, Tavulukija& lukija) : liitanta(liitanta), lukija(lukija) {}

  // Whether a list of nimia names is to be shown: a short one always, a
  // longer one when the user says "k" (or "y") to the question.
  bool nayta_lista(std::size_t nimia);

  // nimet in columns (sarakkeina()) for a window of koko, a screen at a
  // time, the last row left for the question what next: a space shows the
  // next screen, Enter the next row, q (or the end of input) stops; other
  // keys are not taken. Rows are shown whole, so after a new width the
  // rest starts at the first name not yet shown: none is left out or shown
  // twice.
  void nayta_sivuittain(const std::vector<std::string>& nimet, PaatteenKoko koko);

  // Whether the window's size changed while the pager waited, since the
  // last call; the flag is cleared.
  bool koko_muuttui();

 private:
  // One byte typed; 0 at the end of input or on a read error. After a stop
  // and fg the question kysymys is drawn again on its line, which libedit
  // has drawn its own line over. Given koko, a new window size the
  // terminal tells is stored there, and the question is drawn again for it.
  char lue_tavu(std::string_view kysymys, PaatteenKoko* koko = nullptr);

  // The rows the key typed at the question asks for: a screen for the
  // window's height koko, which a new size there changes, one, or none.
  std::size_t kysy_jatko(PaatteenKoko& koko);
  // The terminal's size into koko, where it tells one.
  bool ota_paatteen_koko(PaatteenKoko& koko);

  Liitanta& liitanta;
  Tavulukija& lukija;
  bool koko_odottaa = false;
};

#endif
