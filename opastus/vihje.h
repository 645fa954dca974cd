#ifndef MUUNNOS_OPASTUS_VIHJE_H
#define MUUNNOS_OPASTUS_VIHJE_H

// What went wrong with a request line that could not be answered, and what
// to type instead, in Finnish. Every refused line gets a hint:
//
// - the line read the way people write a request, when that reading
//   answers: a connecting word ("5 km in m") or a leading verb ("muunna")
//   dropped, a thousands separator ("1'000", "1_000") taken out of the
//   number or both readings of "1,000", a vulgar fraction as a decimal, a
//   sign apart from its digits joined, a glued line ("5kmm") split, a name
//   in another letter case (both names at once), with a sign or a typeset
//   character ("°C", "km/h", "℃", "km:ä"), in two words ("fl oz"), an
//   inflected Finnish word by its base form (libvoikko, where it is
//   installed) or an English plural, or a word people expect ("NM": nmi);
// - a unit the rule base lacks: a unit left out on purpose is said to be;
//   a word with two meanings lists them; otherwise the names near it by the
//   bound of opastus/ehdotus.h, or, near none, that the database lacks the
//   word and how to see the names it has;
// - two units no rule joins, and a few names each converts to;
// - the cause of a malformed line (a decimal comma, a hexadecimal number, a
//   letter outside a-z and A-Z, a thousands space, a missing or extra word,
//   a word such as "help" typed instead of a request).
//
// A request the hint suggests, whole or as a name to put in place of one,
// has been converted against the rule base first, so it answers, and a
// whole request is suggested only where every name in it was found by one
// of the readings above or is near the name typed. Computed from the rule
// base, the line and the parse of it; nothing here prints. The dialogue
// shows the hint under the error line at a terminal only.

#include <string>
#include <string_view>
#include <vector>

#include "rules/pyyntorivi.h"
#include "rules/saantokanta.h"

// A hint and the requests it suggests.
struct Neuvo {
  std::string teksti;
  // Each request line the text suggests, whole or by one name, in the order
  // the text names them; every one converts against the rule base.
  std::vector<std::string> pyynnot;
};

// The hint for rivi, a line that the request handler refused or could not
// convert, from pyynto, the parse of it. Empty only when the line converts.
// The text is the line's own bytes where it quotes them, not yet made
// visible.
// REQUIRES: pyynto is what jasentele_pyynto() (or vastaa_muunnokseen())
// made of rivi.
Neuvo neuvo(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto);

// The hint for rivi, a line not parsed yet: neuvo() with the parse
// jasentele_pyynto() makes of it.
Neuvo neuvo(const Saantokanta& kanta, std::string_view rivi);

// The text of neuvo().
std::string vihje(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto);

#endif
