#ifndef MUUNNOS_PAATE_RIVIEDI_H
#define MUUNNOS_PAATE_RIVIEDI_H

// Lines read at a terminal through libedit: the usual editing keys, a
// history of the lines of this session, kept in the process only, and Tab
// handed to a completion function of the caller's. No file is read or
// written: libedit's start-up file (~/.editrc) is never sourced. The line
// comes back exactly as the bytes typed: input is decoded as UTF-8 by
// util/utf8, a byte that is not part of a valid UTF-8 character standing for
// itself, whatever the locale. A paste is taken as text (paate/liitetila).
// The terminal is in its normal mode again whenever lue() has returned, and
// libedit's signal handlers restore it before a signal ends the program
// (paate/signaalit turns the paste mode off then). Built only with
// libedit's headers (MUUNNOS_RIVIEDITORI); the library itself is opened
// when the first editor is made (paate/libedit), and where it cannot be,
// the editor is not kunnossa().

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "paate/liitetila.h"
#include "paate/taydennin.h"
#include "paate/sivutin.h"
#include "paate/tavulukija.h"
#include "util/liitanta.h"

struct editline;
struct historyW;

class Riviedi {
 public:
  // The editor on standard input and standard output, writing kehote
  // before every line; every call to the system goes through liitanta.
  // REQUIRES: liitanta lives as long as the program.
  Riviedi(Liitanta& liitanta, const std::string& kehote, Taydennin taydennin);
  ~Riviedi();
  Riviedi(const Riviedi&) = delete;
  Riviedi& operator=(const Riviedi&) = delete;

  // False when libedit could not be opened or set up; lue() must not be
  // called then.
  bool kunnossa() const { return el != nullptr && historia != nullptr; }

  // The next line without its line feed; false at the end of input (Ctrl-D
  // on an empty line) or on a read error, with rivi left as it was. Lines
  // that are not blank go into the history, a line equal to the one before
  // it only once.
  bool lue(std::string& rivi);

 private:
  static Riviedi& olio(editline* el);
  static char* anna_kehote(editline* el);
  static int lue_merkki(editline* el, wchar_t* merkki);
  static unsigned char tab(editline* el, int merkki);
  static unsigned char ctrl_d(editline* el, int merkki);
  static unsigned char enter(editline* el, int merkki);
  int seuraava_merkki(wchar_t& merkki);
  int lue_syotteesta(wchar_t& merkki);
  void piirra_signaalin_jalkeen();
  bool kasittele_ohjausjakso();
  void sovita_kokoon();
  unsigned char taydenna();
  void liitetila(bool paalle);

  Liitanta& liitanta;
  Tavulukija lukija;
  Sivutin sivutin;
  std::string kehote;
  Taydennin taydennin;
  std::wstring syotettavat;  // characters to hand to libedit before those
  wchar_t edellinen = 0;     // the character handed to libedit before the last
  wchar_t viimeinen = 0;     // the last character handed to libedit
  Liite liite;
  void* utf8 = nullptr;  // the locale libedit draws characters in, a locale_t
  editline* el = nullptr;
  historyW* historia = nullptr;
};

#endif
