#ifndef MUUNNOS_RULES_NIMIJARJESTYS_H
#define MUUNNOS_RULES_NIMIJARJESTYS_H

// The order of unit names in the rule base's maps: byte by byte as unsigned
// bytes, a proper prefix first, which is std::string's own order. It is
// written out so that the short names of a rule base compare mostly by one
// four-byte number, without a library call per tree level.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Lookups may pass an Avain, a name whose first four bytes are read once as a
// big-endian number; a stored name's first four bytes are read the same way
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
    // Shifted together byte by byte, which gives the big-endian number on
    // any machine; compilers turn the pattern into one load (and a byte
    // swap where the machine is little-endian).
    if (nimi.size() >= 3) {
      return std::uint32_t{tavut[0]} << 24 | std::uint32_t{tavut[1]} << 16 |
             std::uint32_t{tavut[2]} << 8 | std::uint32_t{tavut[3]};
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

#endif
