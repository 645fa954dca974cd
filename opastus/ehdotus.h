#ifndef MUUNNOS_OPASTUS_EHDOTUS_H
#define MUUNNOS_OPASTUS_EHDOTUS_H

// Which unit names to offer for a mistyped one, in which order and within
// which bound: the one candidate policy of both programs (muunnos's hints and
// the names its Tab offers, and every mode of muunnos-tarkista), so that both
// name the same units for the same mistake. Nothing here prints; every function
// only returns its result.
//
// The bound: a name is offered only when it is near enough for its length.
// The cost of turning one name into the other counts 2 for a letter
// inserted, deleted or put in place of another, and 1 for a letter that
// differs only in case (ä, ö and å of the typed name count as a and o). A
// candidate b of a typed name a is near when its cost is at most
// (len(a) + len(b) + 3) * 2 / 6, in whole numbers: "KM" and "kmi" are near
// "km", "euro" is near no name of the bundled database, and a one-letter
// name is near only itself in the other case and the two-letter names that
// hold it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/saantokanta.h"

// The edit distance (insertions, deletions and substitutions of one byte
// each) between a and b.
std::size_t muokkausetaisyys(std::string_view a, std::string_view b);

// The cost of the bound above between a and b, with ä, ö and å of a written
// as a and o.
std::size_t ehdotuksen_hinta(std::string_view a, std::string_view b);

// Whether ehdokas is near enough to nimi to be offered.
bool onko_lahella(std::string_view nimi, std::string_view ehdokas);

// Up to enintaan names of nimet near nimi, nimi itself never listed: first
// the names that differ from nimi only in the case of ASCII letters (KM:
// km), then by the cost above, ties by the edit distance ignoring case, then
// in byte order. A nimi longer than pisin_verrattava bytes gets no
// suggestions, so that a hostile line costs no more than reading it.
inline constexpr std::size_t pisin_verrattava = 64;
std::vector<std::string> lahimmat_nimet(std::string_view nimi,
                                        const std::vector<std::string>& nimet,
                                        std::size_t enintaan = 5);

// The units of kanta that a request or route whose other unit is toinen
// can name, in byte order: where toinen is a unit of kanta, toinen and the
// units it converts to (a name without a route to it would fail again);
// every unit otherwise, and also where toinen is null.
std::vector<std::string> reitilliset_nimet(const Saantokanta& kanta, const std::string* toinen);

// The names of kanta among which a name for nimi is looked for, in a
// request or route whose other unit is toinen: reitilliset_nimet(), and
// where toinen is a unit of kanta also any unit that nimi differs from only
// in letter case.
std::vector<std::string> ehdokasnimet(const Saantokanta& kanta, std::string_view nimi,
                                      const std::string* toinen);

// The suggestions for nimi, a unit kanta lacks: lahimmat_nimet() among
// ehdokasnimet(), at most five.
std::vector<std::string> ehdotukset(const Saantokanta& kanta, std::string_view nimi,
                                    const std::string* toinen);

// The unit of kanta that nimi differs from only in letter case, where toinen
// is a unit of kanta that it has no route to ("KG" in a request for metres:
// "kg"); empty otherwise. Such a name is told as it is, not replaced by
// near names of the other quantity.
std::string kokoero_ilman_reittia(const Saantokanta& kanta, std::string_view nimi,
                                  const std::string* toinen);

// The one name of nimet that nimi, with ä, ö or å in it, most likely means:
// the nearest by lahimmat_nimet() when it is also at most a third of the
// name's length in edits away, letter case aside (kilometriä: kilometri,
// sylä: syli; kä: none); empty for none, and for a nimi without those
// letters.
std::string tarkoitettu_nimi(std::string_view nimi, const std::vector<std::string>& nimet);

// True when a and b differ at most in the case of ASCII letters.
bool sama_kirjainkoosta_viis(std::string_view a, std::string_view b);

// nimi with every UTF-8 ä, ö, å (and Ä, Ö, Å) written as a, o, a (A, O, A);
// other bytes as they are.
std::string translitteroi(std::string_view nimi);

#endif
