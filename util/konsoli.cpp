/*
 * Prompts on std::cout and reads from std::cin; one kysy() wraps the other.
 */
#include "util/konsoli.h"

std::istream& kysy(const std::string& kehote, std::string& vastaus) {
  std::cout << kehote;
  return std::getline(std::cin, vastaus);
}

std::string kysy(const std::string& kehote) {
  std::string vastaus;
  kysy(kehote, vastaus);
  return vastaus;
}
