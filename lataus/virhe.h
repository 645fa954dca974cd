#ifndef MUUNNOS_LATAUS_VIRHE_H
#define MUUNNOS_LATAUS_VIRHE_H

// The prefix that begins every error line the program writes to standard
// error, and the writing of those lines. Each line is built whole and handed
// to standard error in one piece, so that it reaches the file in one write:
// another writer on the same standard error cannot split it, and a line
// costs one system call. A line that standard error does not take (closed,
// full, or past a file-size limit) is lost, and the programs tell it by
// their exit status at the end of the run; what they do meanwhile does not
// change.

#include <string>
#include <string_view>

extern const std::string ERR;

// Writes ERR, viesti and a line feed to standard error as one flushed line.
void ilmoita_virhe(std::string_view viesti);

// Writes ERR, viesti, a blank and rivi between apostrophes, then a line
// feed, as one flushed line; rivi in caret notation where standard error is
// a terminal. A rivi of more than 64 KiB is not copied: the line is then
// written in three pieces, the quoted line from where it stands.
void ilmoita_rivivirhe(std::string_view viesti, std::string_view rivi);

// Writes teksti, whole lines ending in a line feed, to standard error at
// once and flushes it.
void kirjoita_virheisiin(std::string_view teksti);

// Writes ERR and "muisti ei riitä" to standard error as one flushed line.
// It allocates nothing, so it still works when memory has run out: loading
// then ends with it, and in the dialogue it stands for the one request that
// did not fit.
void ilmoita_muistivirhe();

// True once a line written to standard error here has failed to reach it.
bool onko_virherivi_kadonnut();

#endif
