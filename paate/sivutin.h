#ifndef MUUNNOS_PAATE_SIVUTIN_H
#define MUUNNOS_PAATE_SIVUTIN_H

// The list a Tab shows under the line: laid out in columns, asked about
// first when it is long, and shown a screen at a time. The keys are read
// through the editor's byte reader, so keys typed ahead are not lost. A
// stop and fg while the pager waits draws its question again; a new window
// size while it waits is kept for the editor (koko_muuttui()), which draws
// the line again after the list.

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

  // teksti, whole lines, a screen of korkeus rows at a time, the last row
  // left for the question what next: a space shows the next screen, Enter
  // the next line, q (or the end of input) stops; other keys are not taken.
  void nayta_sivuittain(const std::string& teksti, std::size_t korkeus);

  // Whether the window's size changed while the pager waited, since the
  // last call; the flag is cleared.
  bool koko_muuttui();

 private:
  // One byte typed; 0 at the end of input or on a read error. After a stop
  // and fg the question kysymys is drawn again on its line, which libedit
  // has drawn its own line over.
  char lue_tavu(std::string_view kysymys);

  Liitanta& liitanta;
  Tavulukija& lukija;
  bool koko_odottaa = false;
};

#endif
