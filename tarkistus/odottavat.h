#ifndef MUUNNOS_TARKISTUS_ODOTTAVAT_H
#define MUUNNOS_TARKISTUS_ODOTTAVAT_H

// Written diagnostics that must wait for their place in the output, kept in
// the order they come, each with its line number. The first ones are kept in
// memory; once they take more than a set number of bytes, they and all that
// follow go to a temporary file (removed already, so it goes when it is
// closed), so that a file with a million findings after its first cycle
// costs disk, not memory. Where no temporary file can be made or written,
// the rest stay in memory. The file is made, written, positioned, read and
// closed through the system seam the caller gives (util/liitanta.h).

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "util/liitanta.h"

class Odottavat {
 public:
  explicit Odottavat(Liitanta& liitanta, std::size_t muistiin = std::size_t{1} << 20)
      : muistiin(muistiin), liitanta(liitanta) {}
  ~Odottavat();
  Odottavat(const Odottavat&) = delete;
  Odottavat& operator=(const Odottavat&) = delete;

  void lisaa(std::size_t rivinumero, std::string teksti);

  // Starts reading them back in the order they came, once; false when the
  // temporary file cannot be read back.
  bool alusta_luku();
  // The next one: false when there is none left, or when the temporary file
  // failed (lukeminen_epaonnistui() then tells).
  bool seuraava(std::size_t& rivinumero, std::string& teksti);
  bool lukeminen_epaonnistui() const { return virhe; }

 private:
  void siirra_tiedostoon();
  bool kirjoita(std::size_t rivinumero, const std::string& teksti);

  std::size_t muistiin;
  Liitanta& liitanta;
  std::size_t tavuja = 0;
  int tiedosto = -1;
  bool tiedosto_kaytossa = false;
  // Records written to the file, and the length of the longest text among
  // them.
  std::size_t tiedostossa = 0;
  std::size_t pisin = 0;
  // Those kept in memory: before the file was taken into use, or after it
  // failed.
  std::vector<std::pair<std::size_t, std::string>> muistissa;
  std::size_t luettu_tiedostosta = 0;
  std::size_t luettu_muistista = 0;
  bool virhe = false;
};

#endif
