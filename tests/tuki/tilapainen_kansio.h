#ifndef MUUNNOS_TESTS_TUKI_TILAPAINEN_KANSIO_H
#define MUUNNOS_TESTS_TUKI_TILAPAINEN_KANSIO_H

// A fresh folder under the system's temporary folder (TMPDIR, else /tmp),
// removed with everything in it when the object goes; kunnossa() tells
// whether it could be made. Files are written and read back byte for byte.

#include <filesystem>
#include <string>

class TilapainenKansio {
 public:
  // The folder's name starts with etuliite, then a dash and random letters.
  explicit TilapainenKansio(const std::string& etuliite = "muunnos-testi");
  ~TilapainenKansio();
  TilapainenKansio(const TilapainenKansio&) = delete;
  TilapainenKansio& operator=(const TilapainenKansio&) = delete;

  bool kunnossa() const { return !polku_.empty(); }
  const std::filesystem::path& polku() const { return polku_; }
  std::filesystem::path tiedosto(const std::string& nimi) const { return polku_ / nimi; }

  // Writes sisalto to the file nimi in the folder and returns its path.
  std::string kirjoita(const std::string& nimi, const std::string& sisalto) const;
  // The bytes of the file nimi in the folder; empty if it cannot be read.
  std::string lue(const std::string& nimi) const;

 private:
  std::filesystem::path polku_;
};

// Writes sisalto to the file at polku, replacing what was there; false when
// the file cannot be written.
bool kirjoita_tiedosto(const std::filesystem::path& polku, const std::string& sisalto);

// The bytes of the file at polku; empty if it cannot be read.
std::string lue_tiedosto(const std::filesystem::path& polku);

#endif
