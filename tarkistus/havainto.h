#ifndef MUUNNOS_TARKISTUS_HAVAINTO_H
#define MUUNNOS_TARKISTUS_HAVAINTO_H

// One finding of the database checker and its written forms. Every form
// begins with the location as the GNU Coding Standards give it,
// "TIEDOSTO:RIVI:SARAKE: virhe|varoitus|huomautus: message [MT101]", or
// "TIEDOSTO: ..." for a finding about the whole file, so that editors and CI
// find the place:
// - teksti: the location line, then the line as it was read and a caret
//   under the character where the trouble is, both indented by two blanks;
// - gcc: the location line alone;
// - json: one object of the report, with ShellCheck's json1 fields (file,
//   line, endLine, column, endColumn, level, code, message, fix).
// The column counts characters from 1, UTF-8 decoded, a byte that starts no
// valid character as one, and a tab as far as the next multiple of eight
// plus one, as the caret line shows it. Written for a terminal, the path,
// the message and the line are in caret notation; with colours, the
// location is bold, the severity and the code red, magenta or cyan, and the
// caret green, as GCC has them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tarkistus/koodit.h"

struct Havainto {
  // 0 for a finding about the whole file, which has no line.
  std::size_t rivinumero = 0;
  Koodi koodi = Koodi::kielioppi;
  std::string viesti;
  // The line exactly as read, untrimmed, and the byte offset of the caret in
  // it.
  std::string rivi;
  std::size_t kohta = 0;
  // The line to write in its place, where the checker knows one.
  std::optional<std::string> korjaus;

  Vakavuus vakavuus() const { return ::vakavuus(koodi); }
};

enum class Muoto { teksti, gcc, json };

struct Tulostustapa {
  Muoto muoto = Muoto::teksti;
  // Caret notation for the control bytes of the path, message and line.
  bool paatteelle = false;
  bool varit = false;
};

// The column of byte kohta of rivi, from 1; past the end of the line, the
// column right after its last character.
std::size_t sarake(std::string_view rivi, std::size_t kohta);

// The line that puts a caret under byte kohta of rivi. Tabs before it are
// kept, so that the caret lines up whatever the tab stops; every other
// character takes one blank, counted as sarake() counts it.
std::string osoitinrivi(const std::string& rivi, std::size_t kohta);

// The findings of one file in the form that tapa asks for. The path is put
// in its written form once, for all of the file's findings.
class Havaintomuotoilija {
 public:
  Havaintomuotoilija(std::string tiedosto, const Tulostustapa& tapa);

  // The finding in the form tapa.muoto asks for: whole lines, each ended by
  // a line feed, for teksti and gcc; one JSON object without a line feed
  // for json, which never has caret notation or colours. Bytes that are no
  // UTF-8 stand as U+FFFD in JSON, which must be UTF-8.
  std::string muotoile(const Havainto& havainto) const;

 private:
  // The path as given, for JSON, and as the location line writes it.
  std::string tiedosto;
  std::string naytetty;
  Tulostustapa tapa;
};

#endif
