#include "front/virhe.h"

#include <iostream>

const std::string ERR = "Virhe: ";

void ilmoita_muistivirhe() { std::cerr << ERR << "muisti ei riitä" << std::endl; }
