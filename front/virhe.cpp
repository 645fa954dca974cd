/*
 * Defines the prefix that opens an error line, trailing blank included.
 */
#include "front/virhe.h"

const std::string ERR = "Virhe: ";
