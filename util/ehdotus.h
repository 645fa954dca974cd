#ifndef MUUNNOS_UTIL_EHDOTUS_H
#define MUUNNOS_UTIL_EHDOTUS_H

// Suggestions for a mistyped unit name: the known names nearest to it, and
// the name with the Finnish and Swedish letters ä, ö and å written as a and o.
// Both programs show the same suggestions, so both ask here. Nothing here
// prints; every function only returns its result.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The edit distance (insertions, deletions and substitutions of one byte
// each) between a and b.
std::size_t muokkausetaisyys(std::string_view a, std::string_view b);

// Up to enintaan names of nimet nearest to nimi, nimi itself never listed:
// first the names that differ from nimi only in the case of ASCII letters
// (KM: km), then by the edit distance from nimi with ä, ö and å written as
// a and o (kilometriä: kilometri), ties by the distance ignoring case, then
// in byte order. A nimi longer than
// pisin_verrattava bytes gets no suggestions, so that a hostile line costs
// no more than reading it.
inline constexpr std::size_t pisin_verrattava = 64;
std::vector<std::string> lahimmat_nimet(std::string_view nimi,
                                        const std::vector<std::string>& nimet,
                                        std::size_t enintaan = 5);

// The one name of nimet that nimi, with ä, ö or å in it, most likely means:
// the nearest by lahimmat_nimet() when it is at most a third of the name's
// length in edits away from nimi with those letters written as a and o,
// letter case aside
// (kilometriä: kilometri, sylä: syli; kä: none); empty for none, and for a
// nimi without those letters.
std::string tarkoitettu_nimi(std::string_view nimi, const std::vector<std::string>& nimet);

// True when a and b differ at most in the case of ASCII letters.
bool sama_kirjainkoosta_viis(std::string_view a, std::string_view b);

// nimi with every UTF-8 ä, ö, å (and Ä, Ö, Å) written as a, o, a (A, O, A);
// other bytes as they are.
std::string translitteroi(std::string_view nimi);

#endif
