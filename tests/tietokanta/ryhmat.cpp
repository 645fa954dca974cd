/*
 * Splits a rule text into groups at its header comments, then feeds one group's lines to the rule
 * parser. Headers become names and base units, while other comments and blank lines are dropped.
 */
#include "tests/tietokanta/ryhmat.h"

#include "util/teksti.h"

namespace {

const std::string OTSIKON_ALKU = "// ";
const std::string PERUSYKSIKKO = " (perusyksikkö ";

// Reads a header line into nimi and perusyksikko; false for any other line.
bool lue_otsikko(const std::string& rivi, std::string& nimi, std::string& perusyksikko) {
  // An empty line already fails the prefix comparison, so back() is not reached on an empty
  // string.
  if (rivi.compare(0, OTSIKON_ALKU.size(), OTSIKON_ALKU) != 0 || rivi.back() != ')') {
    return false;
  }
  const auto kohta = rivi.find(PERUSYKSIKKO);
  // "// (perusyksikkö m)" matches at 2, before the prefix ends at 3, so the name length below
  // would wrap around.
  if (kohta == std::string::npos || kohta <= OTSIKON_ALKU.size()) return false;
  const auto yksikon_alku = kohta + PERUSYKSIKKO.size();
  nimi = rivi.substr(OTSIKON_ALKU.size(), kohta - OTSIKON_ALKU.size());
  perusyksikko = rivi.substr(yksikon_alku, rivi.size() - 1 - yksikon_alku);
  return !perusyksikko.empty();
}

bool onko_kommentti(const std::string& rivi) { return rivi.compare(0, 2, "//") == 0; }

}  // namespace

std::vector<Ryhma> lue_ryhmat(std::istream& virta) {
  // The unnamed first group ensures that back() has a target before any header.
  std::vector<Ryhma> ryhmat(1);
  std::string rivi;
  while (std::getline(virta, rivi)) {
    const std::string siistitty = trim(rivi);
    Ryhma uusi;
    if (lue_otsikko(siistitty, uusi.nimi, uusi.perusyksikko)) {
      ryhmat.push_back(uusi);
    } else if (!siistitty.empty() && !onko_kommentti(siistitty)) {
      ryhmat.back().rivit.push_back(siistitty);
    }
  }
  if (ryhmat.front().rivit.empty()) ryhmat.erase(ryhmat.begin());
  return ryhmat;
}

int lataa_ryhma(const Ryhma& ryhma, Saantokanta& kanta) {
  int hylatyt = 0;
  for (const std::string& rivi : ryhma.rivit) {
    // A rejected line is counted and loading continues.
    if (!kanta.jasentele_saanto(rivi)) ++hylatyt;
  }
  return hylatyt;
}

std::vector<std::string> kannan_yksikot(const Saantokanta& kanta) {
  return kanta.hae_nimet_alkaen("");
}
