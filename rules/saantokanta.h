#ifndef MUUNNOS_RULES_SAANTOKANTA_H
#define MUUNNOS_RULES_SAANTOKANTA_H

// The rule base: every conversion rule stored under its source and its target
// unit, with the rule for the opposite direction added while that direction
// has none. Names are ordered byte by byte, which fixes the order in which the
// route search tries neighbours and so which route, and which answer, a
// conversion gets. It is filled while a database loads and only read after.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "rules/saanto.h"
#include "rules/solmuvaraaja.h"

// Byte order of names as unsigned bytes, a proper prefix first: the order of
// std::string's own comparison, written out so that the short names of a
// rule base compare without a library call per tree level. Lookups may pass
// an Avain, a name whose first four bytes are read once as a big-endian
// number; a stored name's first four bytes are read the same way in one load
// (its terminating NUL makes the fourth byte of a three-byte name readable),
// and where the two numbers differ they order the names, with no branch per
// byte to mispredict. Only names that share those four bytes are compared
// byte by byte.
struct Nimijarjestys {
  using is_transparent = void;

  struct Avain {
    explicit Avain(std::string_view nimi) : nimi(nimi), etuosa(etuosa_nakymasta(nimi)) {}
    explicit Avain(const std::string& nimi) : nimi(nimi), etuosa(etuosa_merkkijonosta(nimi)) {}
    std::string_view nimi;
    std::uint32_t etuosa;
  };

  bool operator()(std::string_view eka, std::string_view toka) const noexcept {
    return tavuittain_ennen(eka, toka);
  }
  [[gnu::always_inline]] bool operator()(const std::string& eka, const Avain& toka) const noexcept {
    const std::uint32_t a = etuosa_merkkijonosta(eka);
    if (a != toka.etuosa) return a < toka.etuosa;
    return tavuittain_ennen(eka, toka.nimi, 4);
  }
  [[gnu::always_inline]] bool operator()(const Avain& eka, const std::string& toka) const noexcept {
    const std::uint32_t b = etuosa_merkkijonosta(toka);
    if (eka.etuosa != b) return eka.etuosa < b;
    return tavuittain_ennen(eka.nimi, toka, 4);
  }

  // The first four bytes of the name, zeros after its end, as a big-endian
  // number. Where two such numbers differ, the first difference lies within
  // both names, or one name has ended there (a zero against a byte that is
  // not zero), so the numbers order the names as their bytes do.
  static std::uint32_t etuosa_nakymasta(std::string_view nimi) noexcept {
    std::uint32_t arvo = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      arvo = arvo << 8 | (i < nimi.size() ? static_cast<unsigned char>(nimi[i]) : 0u);
    }
    return arvo;
  }

  // The same for a stored string, whose bytes up to and including the
  // terminating NUL at size() may all be read.
  [[gnu::always_inline]] static std::uint32_t etuosa_merkkijonosta(
      const std::string& nimi) noexcept {
    const auto* tavut = reinterpret_cast<const unsigned char*>(nimi.data());
    if (nimi.size() >= 3) {
      std::uint32_t arvo;
      std::memcpy(&arvo, tavut, 4);
      return __builtin_bswap32(arvo);
    }
    if (nimi.empty()) return 0;
    return std::uint32_t{tavut[0]} << 24 | std::uint32_t{tavut[1]} << 16;
  }

  // The byte order, the bytes before alku being known to be equal (names
  // with equal four-byte numbers agree in their common first four bytes).
  static bool tavuittain_ennen(std::string_view eka, std::string_view toka,
                               std::size_t alku = 0) noexcept {
    const std::size_t yhteinen = eka.size() < toka.size() ? eka.size() : toka.size();
    for (std::size_t i = alku; i < yhteinen; ++i) {
      const auto a = static_cast<unsigned char>(eka[i]);
      const auto b = static_cast<unsigned char>(toka[i]);
      if (a != b) return a < b;
    }
    return eka.size() < toka.size();
  }
};

class Saantokanta {
 public:
  // Rules from one source unit, keyed by target unit.
  using Saantokartta = std::map<std::string, Saanto, Nimijarjestys,
                                Solmuvaraaja<std::pair<const std::string, Saanto>>>;
  // saannot[x][y] turns a value in unit x into a value in unit y.
  using Saannot = std::map<std::string, Saantokartta, Nimijarjestys,
                           Solmuvaraaja<std::pair<const std::string, Saantokartta>, true>>;

  // Thrown by muunna() when no chain of rules joins the two units.
  class EEiReittia {
   public:
    EEiReittia(const std::string& lahtoyksikko, const std::string& tulosyksikko);
    std::string hae_lahtoyksikko() const { return lahtoyksikko; }
    std::string hae_tulosyksikko() const { return tulosyksikko; }

   private:
    std::string lahtoyksikko;
    std::string tulosyksikko;
  };

  // Why lisaa_saanto() refuses a rule, in the order it tests.
  enum class Hylkays { ei_hylatty, nollakerroin, kaanteinen_ei_aarellinen, sama_yksikko };

  Saantokanta() = default;

  // Stores the rule (kerroin, lisays) from lahto to tulos, replacing an
  // earlier one for the same direction, and its inverse while the opposite
  // direction has no rule. Refuses, changing nothing, a zero factor, a factor
  // whose inverse is not finite, and the same unit on both sides.
  bool lisaa_saanto(const std::string& lahto, const std::string& tulos, double kerroin,
                    double lisays);

  // The reason lisaa_saanto() would refuse this rule, or ei_hylatty.
  static Hylkays hylkayksen_syy(const std::string& lahto, const std::string& tulos, double kerroin);

  // True for one or more ASCII letters, optionally followed by one final
  // digit 2 or 3.
  static bool onko_yksikko(const std::string& yksikko);

  // Parses one trimmed database line, "T = k * S + a" or the alias "T = S",
  // and stores it as the rule from S to T. False for a malformed line or a
  // refused rule; the rule base is then unchanged.
  bool jasentele_saanto(const std::string& rivi);

  // Depth-first search, neighbours in byte order of their names, from the
  // unit at the back of reitti to tulos. On true, reitti holds the route; on
  // false it is as it was. Every unit placed on the route at any time stays in
  // kaydyt_yksikot. Both containers must be non-empty on entry.
  bool etsi_reitti(const std::string& tulos, std::set<std::string>& kaydyt_yksikot,
                   std::deque<std::string>& reitti) const;

  // Converts arvo from lahto to tulos along the route that etsi_reitti()
  // finds. Throws EEiReittia when there is none.
  double muunna(const std::string& lahto, const std::string& tulos, double arvo) const;

  // Read-only view of every stored rule.
  const Saannot& hae_saannot() const { return saannot; }

 private:
  // Stores the rule and, while the opposite direction is missing, its
  // inverse; refuses a zero factor and the same unit on both sides.
  bool tallenna_saanto(const std::string& lahto, const std::string& tulos, double kerroin,
                       double lisays);

  Saannot saannot;
};

#endif
