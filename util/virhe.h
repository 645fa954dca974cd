#ifndef MUUNNOS_UTIL_VIRHE_H
#define MUUNNOS_UTIL_VIRHE_H

// The prefix that begins every error line the program writes to standard
// error.

#include <string>

extern const std::string ERR;

#endif
