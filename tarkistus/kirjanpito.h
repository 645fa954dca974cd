#ifndef MUUNNOS_TARKISTUS_KIRJANPITO_H
#define MUUNNOS_TARKISTUS_KIRJANPITO_H

// The database checker's rule base and its books. Each rule line goes
// through the same grammar and Saantokanta::tallenna_saanto() as in the main
// program, so that every line is accepted or rejected exactly as there and
// the rule base ends up the same. From what the store reports it did with each rule, the
// books keep, for every joined pair of units, where the rule of each
// direction came from and the line that joined them last; beside them are
// the findings of single lines (rejected lines, repeated directions,
// opposite directions that are not inverses, and a note on the first line
// whose bytes are Latin-1), handed out as they arise, and the count of the
// lines that end in CRLF.
//
// What is kept grows with the rule base, not with the file: a line that
// joins a pair already joined replaces what the pair kept, so a file that
// repeats a rule a million times costs what one line costs. A unit's name is
// held once, in the rule base's keys, which the books point into; a kept
// line holds its text without its two names, so that a line that is mostly
// a long name costs the rule base's copies of it and no more.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "opastus/nimivika.h"
#include "rules/saantokanta.h"
#include "rules/saantorivi.h"
#include "tarkistus/havainto.h"
#include "tarkistus/liitokset.h"

// The line a stored rule came from: given there, or computed as the inverse
// of the rule given there.
struct Alkupera {
  std::size_t rivinumero = 0;
  bool kaanteinen = false;
};

// The rule of one accepted line between units numbered in order of first
// appearance, the caret offset of its right-hand side and the line as read.
// The line is kept as kehys, the line without the names of its units, which
// stand at their offsets in it and are views of the names the rule base
// keeps; rivi() puts them back.
struct Rivisaanto {
  std::size_t rivinumero = 0;
  std::uint32_t lahto = 0;
  std::uint32_t tulos = 0;
  double kerroin = 1;
  double lisays = 0;
  std::size_t kohta = 0;
  std::string kehys;
  std::size_t tulospaikka = 0;
  std::string_view tulosnimi;
  std::size_t lahtopaikka = 0;
  std::string_view lahtonimi;

  std::string rivi() const;
};

// An explicit rule for the opposite direction differs from the inverse of
// the rule standing there by more than this, relative to either.
constexpr double kVastasuuntatoleranssi = 1e-12;

class Kirjanpito {
 public:
  // The books point into the rule base's keys, which a move takes along
  // and a copy would not.
  Kirjanpito() = default;
  Kirjanpito(Kirjanpito&&) = default;
  Kirjanpito(const Kirjanpito&) = delete;
  Kirjanpito& operator=(const Kirjanpito&) = delete;

  // Takes one rule line as the loader hands it over: its number, the line as
  // read and trimmed. Returns what Saantokanta::jasentele_saanto() returns
  // for the trimmed line, and stores the rule the same way.
  bool kirjaa_rivi(std::size_t rivinumero, std::string_view rivi, std::string_view siistitty);

  // The findings of the lines booked since the last call, in file order.
  std::vector<Havainto> ota_havainnot();

  const Saantokanta& hae_kanta() const { return kanta; }
  // The number of units, numbered from 0 in order of first appearance.
  std::size_t yksikoita() const { return yksikot.size(); }
  std::string hae_yksikko(std::uint32_t numero) const { return std::string(yksikot[numero]); }
  bool onko_kannassa(std::string_view nimi) const { return tunnukset.count(nimi) != 0; }
  // Every unit name, in order of first appearance.
  std::vector<std::string> hae_nimet() const;
  // The number of accepted rule lines.
  std::size_t saantoja() const { return hyvaksyttyja; }
  // For each joined pair of units, the rule of the last line that joined
  // them, which is the one standing in its own direction; in file order.
  std::vector<const Rivisaanto*> voimassa_olevat() const;
  // The first line before which the group check at the end reports
  // nothing: the first cycle (the first line whose rule joined two units
  // that the rules before it had already joined), or the first line after
  // which a group's factors may span more than a double's range.
  std::optional<std::size_t> ryhmien_ensimmainen() const {
    if (!sykli) return laaja_ryhma;
    return laaja_ryhma ? std::min(*sykli, *laaja_ryhma) : sykli;
  }
  // The rule lines that end in a carriage return, as in a file with CRLF
  // line ends, and the first of them.
  std::size_t crlf_rivit() const { return crlf_riveja; }
  std::size_t ensimmainen_crlf_rivi() const { return ensimmainen_crlf; }
  // Where the stored rule from lahto to tulos came from; nothing if none is
  // stored.
  std::optional<Alkupera> hae_alkupera(const std::string& lahto, const std::string& tulos) const;

 private:
  // Both directions between two units, the lower-numbered unit's first: the
  // line each came from and the rule stored there; and the rule of the last
  // line that joined them.
  struct Pari {
    std::optional<Alkupera> suunnat[2];
    Saanto saannot[2];
    Rivisaanto viimeinen;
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

  // The line, whose rule the rule base refused for syy.
  void hylkaa_saanto(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                     std::string_view siistitty, const Saantorivi& jasennys,
                     Saantokanta::Hylkays syy);
  // The line's name in the role rooli, which the rule base refused.
  void hylkaa_nimi(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                   const Saantorivi& jasennys, Nimenrooli rooli);
  bool tallenna(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                std::string_view siistitty, const Saantorivi& jasennys);
  bool kirjaa(std::size_t rivinumero, std::string_view rivi, std::string_view siistitty);
  void hylkaa_kieliopista(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                          std::string_view siistitty, const Saantorivi& jasennys);
  // The first line whose bytes are Latin-1, not UTF-8, gets a note.
  void huomauta_latin1sta(std::size_t rivinumero, std::string_view rivi);
  void hylkaa(std::size_t rivinumero, std::string_view rivi, std::size_t kohta, Koodi koodi,
              std::string viesti, std::optional<std::string> korjaus = std::nullopt);
  Rivisaanto rivisaanto(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                        const Saantorivi& jasennys, const Ennen& ennen);
  void varoita(const Rivisaanto& saanto, Koodi koodi, std::string viesti);
  Ennen katso_ennen(std::string_view lahto, std::string_view tulos) const;
  // Books the line's own direction and, where the rule base stored it, the
  // inverse for the opposite one; the pair's last line becomes this one.
  void kirjaa_pari(Rivisaanto saanto, bool kaanteinen);
  void tarkista_toisto(const Rivisaanto& saanto, const Ennen& ennen);
  void varoita_toistosta(const Rivisaanto& saanto, const Ennen& ennen);
  void varoita_vastasuunnasta(const Rivisaanto& saanto, const Ennen& ennen);
  std::optional<std::uint32_t> etsi_tunnus(std::string_view nimi) const;
  // The unit's number, given a new one if vanha is none; nimi is the rule
  // base's stored copy of the name.
  std::uint32_t tunnus(const std::optional<std::uint32_t>& vanha, std::string_view nimi);
  const Pari* etsi_pari(std::uint32_t a, std::uint32_t b) const;
  std::optional<Alkupera> alkupera(std::uint32_t lahto, std::uint32_t tulos) const;

  Saantokanta kanta;
  // Unit names by number, and numbers by name, all of them views of the
  // names the rule base keeps, whose nodes never move.
  std::vector<std::string_view> yksikot;
  std::unordered_map<std::string_view, std::uint32_t> tunnukset;
  // Keyed by the two unit numbers, the lower in the high half.
  std::unordered_map<std::uint64_t, Pari> parit;
  // The groups of units joined so far.
  Liitokset ryhmat;
  std::optional<std::size_t> sykli;
  std::optional<std::size_t> laaja_ryhma;
  std::size_t hyvaksyttyja = 0;
  std::size_t crlf_riveja = 0;
  std::size_t ensimmainen_crlf = 0;
  bool latin1_huomautettu = false;
  std::vector<Havainto> havainnot;
};

#endif
