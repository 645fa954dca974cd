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
// std::string's own comparison. Most names differ within their first eight
// bytes, so those are compared as one big-endian number, without a branch per
// byte; a map lookup then mispredicts about one branch per tree level instead
// of several. It also takes string views, so a lookup needs no string built.
struct Nimijarjestys {
  using is_transparent = void;

  // A name to look up with its first bytes computed once for the whole
  // lookup instead of once per tree level.
  struct Avain {
    explicit Avain(std::string_view nimi) : nimi(nimi), etuosa(alku(nimi)) {}
    std::string_view nimi;
    std::uint64_t etuosa;
  };

  // Inlined into the map's lookup loops, where it runs once per tree level.
  [[gnu::always_inline]] bool operator()(std::string_view eka,
                                         std::string_view toka) const noexcept {
    return ennen(eka, alku(eka), toka, alku(toka));
  }
  [[gnu::always_inline]] bool operator()(std::string_view eka, const Avain& toka) const noexcept {
    return ennen(eka, alku(eka), toka.nimi, toka.etuosa);
  }
  [[gnu::always_inline]] bool operator()(const Avain& eka, std::string_view toka) const noexcept {
    return ennen(eka.nimi, eka.etuosa, toka, alku(toka));
  }

  // The first eight bytes (fewer for a shorter name, zeros after them) as a
  // big-endian number. Where two names first differ within these bytes, the
  // numbers order them as their bytes do, a zero standing for a name that
  // has ended. Reads only bytes of the name.
  [[gnu::always_inline]] static std::uint64_t alku(std::string_view nimi) noexcept {
    const auto* tavut = reinterpret_cast<const unsigned char*>(nimi.data());
    const std::size_t pituus = nimi.size();
    if (pituus >= 8) return isopaa(tavut, 8, 0);
    if (pituus >= 4) {
      // Two overlapping four-byte reads cover the name.
      return isopaa(tavut, 4, 32) | isopaa(tavut + pituus - 4, 4, 8 * (8 - pituus));
    }
    if (pituus == 0) return 0;
    return std::uint64_t{tavut[0]} << 56 | std::uint64_t{tavut[pituus / 2]} << (56 - 4 * (pituus & 2)) |
           std::uint64_t{tavut[pituus - 1]} << (64 - 8 * pituus);
  }

 private:
  // Eight or four bytes read as one big-endian number, shifted left by siirto
  // bits; a fixed-size copy compiles to one load.
  [[gnu::always_inline]] static std::uint64_t isopaa(const unsigned char* tavut,
                                                     std::size_t maara,
                                                     unsigned siirto) noexcept {
    if (maara == 8) {
      std::uint64_t arvo;
      std::memcpy(&arvo, tavut, 8);
      return __builtin_bswap64(arvo) << siirto;
    }
    std::uint32_t arvo;
    std::memcpy(&arvo, tavut, 4);
    return std::uint64_t{__builtin_bswap32(arvo)} << siirto;
  }

  [[gnu::always_inline]] static bool ennen(std::string_view eka, std::uint64_t a,
                                           std::string_view toka, std::uint64_t b) noexcept {
    if (a != b) return a < b;
    return loput_ennen(eka, toka);
  }

  // The order of two names whose first eight bytes, padded, are equal.
  static bool loput_ennen(std::string_view eka, std::string_view toka) noexcept {
    const std::size_t yhteinen = eka.size() < toka.size() ? eka.size() : toka.size();
    for (std::size_t i = 0; i < yhteinen; ++i) {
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
                           Solmuvaraaja<std::pair<const std::string, Saantokartta>>>;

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

  Saantokanta() = default;

  // Stores the rule (kerroin, lisays) from lahto to tulos, replacing an
  // earlier one for the same direction, and its inverse while the opposite
  // direction has no rule. Refuses, changing nothing, a zero factor, a factor
  // whose inverse is not finite, and the same unit on both sides.
  bool lisaa_saanto(const std::string& lahto, const std::string& tulos,
                    double kerroin, double lisays);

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
  bool tallenna_saanto(const std::string& lahto, const std::string& tulos,
                       double kerroin, double lisays);

  Saannot saannot;
};

#endif
