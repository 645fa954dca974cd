#ifndef MUUNNOS_PAATE_LIBEDIT_H
#define MUUNNOS_PAATE_LIBEDIT_H

// libedit's functions, looked up at run time. The library is opened on the
// first call of libedit_jos_on(), not linked: linked, it and the libraries
// it needs would be loaded and bound at every start of the program, and most
// runs read a pipe or a file. It is tried under the names that
// jarjestelma::libeditin_nimet() gives, in order; the table is filled from
// the first that opens with every function below, or not at all. Built only
// with libedit's headers (MUUNNOS_RIVIEDITORI).

#include <histedit.h>

#include "util/liitanta.h"

struct Libedit {
  decltype(&::el_init) el_init;
  decltype(&::el_end) el_end;
  decltype(&::el_set) el_set;
  decltype(&::el_wset) el_wset;
  decltype(&::el_get) el_get;
  decltype(&::el_wgets) el_wgets;
  decltype(&::el_wline) el_wline;
  decltype(&::el_cursor) el_cursor;
  decltype(&::el_winsertstr) el_winsertstr;
  decltype(&::el_deletestr) el_deletestr;
  decltype(&::el_resize) el_resize;
  decltype(&::history_winit) history_winit;
  decltype(&::history_wend) history_wend;
  decltype(&::history_w) history_w;
};

// The table; null when libedit cannot be opened through liitanta. Opened
// once per process: later calls return the same answer.
const Libedit* libedit_jos_on(Liitanta& liitanta);

// The table. REQUIRES: libedit_jos_on() has been called and was not null.
const Libedit& libedit();

#endif
