#ifndef MUUNNOS_TARKISTUS_KIRJANPITO_H
#define MUUNNOS_TARKISTUS_KIRJANPITO_H

// The database checker's rule base and its books. Each rule line goes
// through the same grammar, name test and store as in the main program, so
// that every line is accepted or rejected exactly as there and the rule base
// ends up the same. From what the store reports it did with each rule, the
// books keep where every stored rule came from; beside them are the rule of
// every accepted line and the diagnostics of single lines: rejected lines,
// repeated directions and opposite directions that are not inverses.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/saantokanta.h"
#include "rules/saantorivi.h"
#include "tarkistus/havainto.h"

// The line a stored rule came from: given there, or computed as the inverse
// of the rule given there.
struct Alkupera {
  std::size_t rivinumero = 0;
  bool kaanteinen = false;
};

// The rule of one accepted line between units numbered in order of first
// appearance, and the caret offset of its right-hand side in the line.
struct Rivisaanto {
  std::size_t rivinumero = 0;
  std::uint32_t lahto = 0;
  std::uint32_t tulos = 0;
  double kerroin = 1;
  double lisays = 0;
  std::size_t kohta = 0;
  // A later line joined the same two units, in either direction.
  bool korvattu = false;
};

// An explicit rule for the opposite direction differs from the inverse of
// the rule standing there by more than this, relative to either.
constexpr double kVastasuuntatoleranssi = 1e-12;

class Kirjanpito {
 public:
  // Takes one rule line as the loader hands it over: its number, the line as
  // read and trimmed. Returns what Saantokanta::jasentele_saanto() returns
  // for the trimmed line, and stores the rule the same way.
  bool kirjaa_rivi(std::size_t rivinumero, const std::string& rivi, const std::string& siistitty);

  const Saantokanta& hae_kanta() const { return kanta; }
  // Unit names by number.
  const std::vector<std::string>& hae_yksikot() const { return yksikot; }
  // The rules of the accepted lines, in file order.
  const std::vector<Rivisaanto>& hae_rivisaannot() const { return rivisaannot; }
  // The line as read of hae_rivisaannot()[indeksi].
  std::string hae_rivi(std::size_t indeksi) const;
  // Diagnostics of single lines, in file order.
  const std::vector<Havainto>& hae_havainnot() const { return havainnot; }
  // Where the stored rule from lahto to tulos came from; nothing if none is
  // stored.
  std::optional<Alkupera> hae_alkupera(const std::string& lahto, const std::string& tulos) const;

 private:
  // Both directions between two units, the lower-numbered unit's first, and
  // the index in rivisaannot of the last line that joined them.
  struct Pari {
    std::optional<Alkupera> suunnat[2];
    std::size_t viimeinen = 0;
  };
  // The entries of both directions between the line's units before it was
  // stored, and the units' numbers if they had them.
  struct Ennen {
    std::optional<std::uint32_t> lahto;
    std::optional<std::uint32_t> tulos;
    std::optional<Alkupera> suunta;
    std::optional<Alkupera> vastasuunta;
    Saanto suunnan_saanto;
    Saanto vastasuunnan_saanto;
  };

  bool tallenna(std::size_t rivinumero, const std::string& rivi, std::size_t siirto,
                const Saantorivi& jasennys);
  void hylkaa(std::size_t rivinumero, const std::string& rivi, std::size_t kohta,
              std::string viesti);
  void varoita(std::size_t indeksi, std::string viesti);
  Ennen katso_ennen(const std::string& lahto, const std::string& tulos) const;
  // Books the line's own direction and, where the rule base stored it, the
  // inverse for the opposite one.
  void kirjaa_pari(std::size_t indeksi, bool kaanteinen);
  void tarkista_toisto(std::size_t indeksi, const Ennen& ennen);
  void varoita_toistosta(std::size_t indeksi, const Ennen& ennen);
  void varoita_vastasuunnasta(std::size_t indeksi, const Ennen& ennen);
  std::optional<std::uint32_t> etsi_tunnus(const std::string& nimi) const;
  std::uint32_t tunnus(const std::optional<std::uint32_t>& vanha, const std::string& nimi);
  std::optional<Alkupera> alkupera(std::uint32_t lahto, std::uint32_t tulos) const;

  Saantokanta kanta;
  std::vector<std::string> yksikot;
  std::unordered_map<std::string, std::uint32_t> tunnukset;
  // Keyed by the two unit numbers, the lower in the high half.
  std::unordered_map<std::uint64_t, Pari> parit;
  std::vector<Rivisaanto> rivisaannot;
  // The accepted lines as read, one after another, and where each begins;
  // one string instead of a million small ones.
  std::string rivitekstit;
  std::vector<std::size_t> rivien_alut;
  std::vector<Havainto> havainnot;
};

#endif
