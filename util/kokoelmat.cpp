#include "util/kokoelmat.h"

void lue_tdosto_stringeihin(std::vector<std::string>& rivit, std::istream& virta) {
  std::string rivi;
  while (std::getline(virta, rivi)) rivit.push_back(rivi);
}

void push_back(std::vector<int>& kohde, const std::vector<int>& lisattavat) {
  // Indexing by a fixed count keeps the self-append case well defined.
  const std::vector<int>::size_type maara = lisattavat.size();
  kohde.reserve(kohde.size() + maara);
  for (std::vector<int>::size_type i = 0; i < maara; ++i) kohde.push_back(lisattavat[i]);
}
