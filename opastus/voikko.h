#ifndef MUUNNOS_OPASTUS_VOIKKO_H
#define MUUNNOS_OPASTUS_VOIKKO_H

// The base forms of an inflected Finnish word, from libvoikko, the Finnish
// morphology library ("metreinä": "metri", "astetta": "aste"). The library
// is opened at run time (dlopen) the first time a base form is asked for,
// so a program that never asks starts as it would without it, and where it
// or its Finnish dictionary is missing every word simply has no base form.
// Nothing here prints.

#include <string>
#include <string_view>
#include <vector>

#include "util/liitanta.h"

// The seam through which the library is opened, given by the programs'
// main() (and by a test) before the first base form is asked for; it must
// last until then. Without it no library is opened and no word has a base
// form.
void aseta_voikon_liitanta(Liitanta& liitanta);

// The distinct base forms Voikko gives for sana, in its order, sana itself
// left out; none without the library, for a word it does not know, and for
// a word longer than 64 bytes or with a byte that is no letter of a word.
std::vector<std::string> voikon_perusmuodot(std::string_view sana);

// Whether the library and its Finnish dictionary could be opened.
bool voikko_kaytettavissa();

#endif
