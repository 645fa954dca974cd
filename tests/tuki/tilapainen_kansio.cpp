/*
 * Creates and removes a uniquely named folder, and reads and writes whole files in binary mode.
 * The class's kirjoita() and lue() only add the folder's path and pass the work to the free
 * functions.
 */
#include "tests/tuki/tilapainen_kansio.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

TilapainenKansio::TilapainenKansio(const std::string& etuliite) {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; it would otherwise give a path relative to the working
  // directory.
  const fs::path juuri = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  const std::string malli = (juuri / (etuliite + "-XXXXXX")).string();
  // mkdtemp replaces the X letters in place, so it needs a writable, null-terminated copy.
  std::vector<char> puskuri(malli.begin(), malli.end());
  puskuri.push_back('\0');
  if (mkdtemp(puskuri.data()) != nullptr) polku_ = puskuri.data();
}

TilapainenKansio::~TilapainenKansio() {
  if (polku_.empty()) return;
  std::error_code ohita;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(polku_, ohita);
}

std::string TilapainenKansio::kirjoita(const std::string& nimi, const std::string& sisalto) const {
  const fs::path polku = tiedosto(nimi);
  kirjoita_tiedosto(polku, sisalto);
  return polku.string();
}

std::string TilapainenKansio::lue(const std::string& nimi) const {
  return lue_tiedosto(tiedosto(nimi));
}

bool kirjoita_tiedosto(const fs::path& polku, const std::string& sisalto) {
  std::ofstream virta(polku, std::ios::binary | std::ios::trunc);
  virta.write(sisalto.data(), static_cast<std::streamsize>(sisalto.size()));
  // Closing before the check matters: buffered bytes may be written only now, and a full disk
  // would show up here.
  virta.close();
  return static_cast<bool>(virta);
}

std::string lue_tiedosto(const fs::path& polku) {
  std::ifstream virta(polku, std::ios::binary);
  std::ostringstream sisalto;
  sisalto << virta.rdbuf();
  return sisalto.str();
}
