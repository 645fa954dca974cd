#ifndef MUUNNOS_FRONT_VIRHE_H
#define MUUNNOS_FRONT_VIRHE_H

// The prefix that begins every error line the program writes to standard
// error, and the writing of those lines. Each line is built whole and handed
// to standard error in one piece, so that it reaches the file in one write:
// another writer on the same standard error cannot split it, and a line
// costs one system call.

#include <string>
#include <string_view>

extern const std::string ERR;

// Writes ERR, viesti and a line feed to standard error as one flushed line.
void ilmoita_virhe(std::string_view viesti);

// Writes teksti, whole lines ending in a line feed, to standard error at
// once and flushes it.
void kirjoita_virheisiin(std::string_view teksti);

// Writes ERR and "muisti ei riitä" to standard error as one flushed line.
// It allocates nothing, so it still works when memory has run out: loading
// then ends with it, and in the dialogue it stands for the one request that
// did not fit.
void ilmoita_muistivirhe();

#endif
