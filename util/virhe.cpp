/*
 * Defines the error prefix once, for every file including the header.
 */
#include "util/virhe.h"

const std::string ERR = "Virhe: ";
