#ifndef MUUNNOS_FRONT_VIRHE_H
#define MUUNNOS_FRONT_VIRHE_H

// The prefix that begins every error line the program writes to standard
// error, and the one error line for memory running out.

#include <string>

extern const std::string ERR;

// Writes ERR and "muisti ei riitä" to standard error as one flushed line.
// It allocates nothing, so it still works when memory has run out: loading
// then ends with it, and in the dialogue it stands for the one request that
// did not fit.
void ilmoita_muistivirhe();

#endif
