#ifndef MUUNNOS_UTIL_TEKSTI_H
#define MUUNNOS_UTIL_TEKSTI_H

// Free functions that take lines of text apart. Texts are byte strings:
// white space is what isspace() accepts in the default locale, and bytes from
// 0x80 up never count as white space, so multi-byte UTF-8 letters always stay
// inside a word.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// True for a byte of white space. The program never changes its locale, and
// in the default one isspace() accepts exactly these six bytes; compared
// here, they cost no library call per byte.
inline bool onko_vali(char merkki) { return merkki == ' ' || (merkki >= '\t' && merkki <= '\r'); }

// The first position from kohta on whose byte is not white space when
// valit is true, or is white space when it is false; teksti.size() when
// there is none.
inline std::size_t ohita(std::string_view teksti, std::size_t kohta, bool valit) {
  while (kohta < teksti.size() && onko_vali(teksti[kohta]) == valit) ++kohta;
  return kohta;
}

// Whether alku stands in teksti from byte kohta on; the prefix test of
// every caller, from 0.
// REQUIRES: kohta <= teksti.size().
inline bool alkaa(std::string_view teksti, std::size_t kohta, std::string_view alku) {
  return teksti.substr(kohta, alku.size()) == alku;
}

// A name as a message shows it: whole up to kPisinNaytettavaNimi bytes, or
// its start, cut between UTF-8 characters, and "…", so that a hostile name
// cannot make a message as long as itself.
inline constexpr std::size_t kPisinNaytettavaNimi = 40;
std::string lyhennetty_nimi(std::string_view nimi);

// teksti between apostrophes, the one quoting style of the messages.
std::string heittomerkeissa(std::string_view teksti);

// A unit name between apostrophes, shortened by lyhennetty_nimi(): the line
// the name stands in is shown in full below the message, which so stays one
// line of readable length whatever the input.
std::string nimi_heittomerkeissa(std::string_view nimi);

// The letter A-Z in lower case; every other byte as it is.
inline char pieneksi(char merkki) {
  return merkki >= 'A' && merkki <= 'Z' ? static_cast<char>(merkki - 'A' + 'a') : merkki;
}

// teksti with the letters A-Z in lower case; every other byte as it is.
std::string pienin_kirjaimin(std::string_view teksti);

// The part of the text without white space at either end, as a view into it.
// Inline: the loader trims every line of a database with it.
inline std::string_view karsi_valit(std::string_view teksti) {
  std::size_t alku = 0;
  std::size_t loppu = teksti.size();
  while (alku < loppu && onko_vali(teksti[alku])) ++alku;
  while (loppu > alku && onko_vali(teksti[loppu - 1])) --loppu;
  return std::string_view(teksti.data() + alku, loppu - alku);
}

// Returns the text without white space at either end. Inner white space and
// bytes from 0x80 up are kept as they are.
std::string trim(const std::string& teksti);

// Replaces the contents of palat with the maximal runs of bytes for which
// erotin() returns zero, in the order they stand in the text, and returns
// their number. Separators never yield empty pieces.
int paloittele_funktiolla(const std::string& teksti, int (*erotin)(int),
                          std::vector<std::string>& palat);

// Splits the text at white space. When it holds exactly two words, stores
// them in eka and toka and returns true; otherwise returns false and leaves
// both as they were.
bool paloittele_valeista(std::string teksti, std::string& eka, std::string& toka);

// The same split as paloittele_valeista() without copying: views into the
// text, set only when it holds exactly two words.
bool kaksi_sanaa(std::string_view teksti, std::string_view& eka, std::string_view& toka);

#endif
