#ifndef MUUNNOS_OPASTUS_NEUVONTA_H
#define MUUNNOS_OPASTUS_NEUVONTA_H

// The parts of the guidance module that its files share, and each kind of
// hint as the dispatcher (vihje.cpp) calls it: the line's form (muoto.cpp),
// numbers (luvut.cpp), names (nimet.cpp), words with two meanings and word
// forms (sanat.cpp) and two units without a route (reitti.cpp). Not for
// callers outside opastus/; they include opastus/vihje.h.
//
// Every request a hint suggests is converted against the rule base first
// (vastaa()), so it answers.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "opastus/vihje.h"
#include "rules/saantokanta.h"

namespace opastus {

using Sanat = std::vector<std::string>;

inline constexpr std::string_view kMuoto = "pyyntö on LUKU YKSIKKÖ TULOSYKSIKKÖ";

// One request: its number as written and its two units, one of which a hint
// may put something else in place of.
struct Pyynto {
  std::string luku;
  std::string lahto;
  std::string tulos;
  std::string rivi() const { return luku + " " + lahto + " " + tulos; }
  Pyynto korvattu(bool lahdon, const std::string& nimi) const {
    return lahdon ? Pyynto{luku, nimi, tulos} : Pyynto{luku, lahto, nimi};
  }
};

// Texts.
std::string luetteloksi(const std::vector<std::string>& nimet);
std::string yhdista(const Sanat& sanat);
// The words of teksti up to a line feed, as the request parser reads them.
Sanat sanoiksi(std::string_view teksti);
bool onko_numero(char merkki);
bool vain_numeroita(const std::string& sana);

// Whether rivi answers: parsed and converted by a fresh search, as the
// request handler would.
bool vastaa(const Saantokanta& kanta, const std::string& rivi);
// Whether pyynto answers; when it does, neuvo is the hint "teksti kirjoita
// 'pyynto'" (verbi in place of "kirjoita "), otherwise neuvo is unchanged.
bool neuvo_jos_vastaa(const Saantokanta& kanta, const std::string& teksti,
                      const std::string& pyynto, Neuvo& neuvo, const char* verbi = "kirjoita ");
// "alku, esim. 'X'loppu" with X a request that answers; without the example
// where the rule base has none.
Neuvo esimerkilla(const Saantokanta& kanta, const std::string& alku, const std::string& luku,
                  const std::string& loppu = "");
// The request's form after alku, with an example of it that answers.
Neuvo muodon_neuvo(const Saantokanta& kanta, const std::string& alku,
                   const std::string& luku = "5");

// luvut.cpp: the number.
Neuvo huono_luku(const std::string& sana);
// A decimal comma, or a number that goes on where the request's number
// stops, in sana, the first word of the line; false for neither.
bool luvun_vihje(const std::string& sana, std::size_t luvun_loppu, Neuvo& neuvo);
// "1 000 m km": the digits of the number split by blanks, in groups of three.
bool tuhannet_neuvo(const Saantokanta& kanta, const std::string& luku, const Sanat& loput,
                    Neuvo& neuvo);
// The numbers that sana, a number as people write it ("1'000", "½",
// "1,000"), may mean, each as the request reads it, with what was changed;
// none where sana is read as it is or has no such reading. "0x10" has none:
// no number the request reads has its value.
struct Lukutulkinta {
  std::string luku;
  std::string syy;
};
std::vector<Lukutulkinta> luvun_tulkinnat(const std::string& sana);

// nimet.cpp: a unit name.
// The names that sana may mean, nearest first, each with why sana is not
// it; sana itself first when it is a unit of the base. Letter case, signs
// and typeset characters, the table of names people expect, base forms and
// plurals (sanat.cpp); never a name found by its spelling alone.
struct Nimitulkinta {
  std::string nimi;
  std::string syy;  // empty for sana itself
};
std::vector<Nimitulkinta> nimen_tulkinnat(const Saantokanta& kanta, const std::string& sana);
// Whether a sign that a name's reading writes as letters ("°C", "²", "℃")
// begins at byte kohta of sana.
bool korvattava_merkki(std::string_view sana, std::size_t kohta);
// An unknown unit of a parsed request.
Neuvo tuntematon(const Saantokanta& kanta, const Pyynto& pyynto, bool lahdon);
// Two words after the number, one of them or both no unit name.
bool kahden_sanan_neuvo(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo);

// sanat.cpp: words.
struct Merkitys {
  const char* nimi;
  const char* selitys;
};
struct Monimerkitys {
  const char* sana;
  const Merkitys* merkitykset;
  std::size_t maara;
};
const Monimerkitys* monimerkitys(std::string_view sana);
// "sana: 'oz' (28.3 g) tai 'ozt' (31.1 g, troijan)" with the candidates that
// answer in place of the word; empty when none answers.
std::string monimerkityksen_teksti(const Saantokanta& kanta, const Monimerkitys& rivi,
                                   const Pyynto& pyynto, bool lahdon, Neuvo& neuvo);
// Two known units of two quantities: a word of the table may have been
// meant in its other sense ("5 t min").
bool toinen_merkitys(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo);
// The name people expect for sana ("NM": "nmi", "ton": "t"), or null.
const char* odotettu_nimi(std::string_view sana);
// The sentence for a unit left out of the database on purpose, or null.
const char* pois_jatetty(std::string_view sana);
// The base forms of an inflected Finnish word (Voikko, where it is found) or
// an English plural, without sana itself.
std::vector<std::string> perusmuodot(const std::string& sana);
// A connecting word between the units ("in", "to", "->") or a verb before
// the number ("convert", "muunna").
bool onko_sidesana(std::string_view sana);
bool onko_verbi(std::string_view sana);

// reitti.cpp: a parsed request that does not answer: two known units, or
// an unknown one.
Neuvo reitin_neuvo(const Saantokanta& kanta, const Pyynto& pyynto);
// A few units nimi converts to, nearest names first.
std::vector<std::string> esimerkit(const Saantokanta& kanta, const std::string& nimi);

// muoto.cpp: a line that is no request, from pyynto, the parse of it.
Neuvo muodon_vika(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto);
// A request read from the words of the line (sanoiksi()) the way people
// write one: connecting words and a leading verb dropped, the number
// mended, each name by nimen_tulkinnat(); false where no such reading
// answers.
bool tulkittu_neuvo(const Saantokanta& kanta, const Sanat& sanat, Neuvo& neuvo);

}  // namespace opastus

#endif
