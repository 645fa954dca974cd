/*
 * Opens the library through a seam and fills one static table with its functions. The first
 * libedit_jos_on() does the work and libedit() then hands out the same table, so the order of
 * those calls matters.
 */
#include "paate/libedit.h"

#include "util/jarjestelma.h"

namespace {

Liitanta* avaava = nullptr;

template <typename Funktio>
bool hae(void* kirjasto, const char* nimi, Funktio& funktio) {
  funktio = reinterpret_cast<Funktio>(avaava->hae_funktio(kirjasto, nimi));
  return funktio != nullptr;
}

const Libedit* avaa_libedit() {
  void* kirjasto = nullptr;
  // The list of names ends in a null pointer.
  for (const char* const* nimi = jarjestelma::libeditin_nimet(); kirjasto == nullptr && *nimi;
       ++nimi) {
    kirjasto = avaava->avaa_kirjasto(*nimi);
  }
  if (kirjasto == nullptr) return nullptr;
  static Libedit funktiot;
  // One missing function stops the chain and makes the whole answer null, so no caller gets a
  // half-filled table.
  const bool loytyi =
      hae(kirjasto, "el_init", funktiot.el_init) && hae(kirjasto, "el_end", funktiot.el_end) &&
      hae(kirjasto, "el_set", funktiot.el_set) && hae(kirjasto, "el_wset", funktiot.el_wset) &&
      hae(kirjasto, "el_get", funktiot.el_get) && hae(kirjasto, "el_wgets", funktiot.el_wgets) &&
      hae(kirjasto, "el_wline", funktiot.el_wline) &&
      hae(kirjasto, "el_cursor", funktiot.el_cursor) &&
      hae(kirjasto, "el_winsertstr", funktiot.el_winsertstr) &&
      hae(kirjasto, "el_deletestr", funktiot.el_deletestr) &&
      hae(kirjasto, "el_resize", funktiot.el_resize) &&
      hae(kirjasto, "history_winit", funktiot.history_winit) &&
      hae(kirjasto, "history_wend", funktiot.history_wend) &&
      hae(kirjasto, "history_w", funktiot.history_w);
  return loytyi ? &funktiot : nullptr;
}

}  // namespace

const Libedit* libedit_jos_on(Liitanta& liitanta) {
  // Set before the static below, whose initializer reads it through avaa_libedit().
  avaava = &liitanta;
  static const Libedit* const funktiot = avaa_libedit();
  return funktiot;
}

const Libedit& libedit() { return *libedit_jos_on(*avaava); }
