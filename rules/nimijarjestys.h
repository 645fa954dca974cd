#ifndef MUUNNOS_RULES_NIMIJARJESTYS_H
#define MUUNNOS_RULES_NIMIJARJESTYS_H

// The order of unit names in the rule base's maps: byte by byte as unsigned
// bytes, a proper prefix first, which is std::string's own order. It is
// written out so that names compare eight bytes at a time, as big-endian
// 64-bit numbers, without a library call or a branch per byte: the names of
// a real unit database have a median of nine bytes and few pairs share
// their first eight, so most comparisons are one comparison of two numbers,
// and a lookup's key, whose first two words are read once, settles names of
// up to sixteen bytes inline.
//
// Where two such numbers differ, the first differing byte lies within both
// names, or one name has ended before it (its zero padding against a byte of
// the other name that is not zero, the ended name being a proper prefix), so
// the numbers order the names as their bytes do. Where they are equal up to
// the end of the shorter name, the length decides. No byte past the end of a
// name is ever read.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

struct Nimijarjestys {
  using is_transparent = void;

  // A name to look up, its first two words of eight bytes read once: a
  // lookup compares the key with a node at every level of the tree, and
  // half of a real database's names are longer than eight bytes, so the
  // nodes nearest a name (its own among them) share its first word.
  struct Avain {
    [[gnu::always_inline]] explicit Avain(std::string_view nimi)
        : nimi(nimi),
          etuosa(sana(nimi.data(), nimi.size())),
          toinen(nimi.size() > 8 ? sana(nimi.data() + 8, nimi.size() - 8) : 0) {}
    std::string_view nimi;
    std::uint64_t etuosa;
    std::uint64_t toinen;
  };

  bool operator()(std::string_view eka, std::string_view toka) const noexcept {
    return ennen(eka.data(), eka.size(), toka.data(), toka.size());
  }
  [[gnu::always_inline]] bool operator()(const std::string& eka,
                                         const std::string& toka) const noexcept {
    const std::uint32_t a4 = alku4(eka);
    const std::uint32_t b4 = alku4(toka);
    if (a4 != b4) return a4 < b4;
    return ennen(eka.data(), eka.size(), toka.data(), toka.size());
  }
  [[gnu::always_inline]] bool operator()(const std::string& eka, const Avain& toka) const noexcept {
    const std::uint32_t a4 = alku4(eka);
    const auto b4 = static_cast<std::uint32_t>(toka.etuosa >> 32);
    if (a4 != b4) return a4 < b4;
    const std::uint64_t a = sana(eka.data(), eka.size());
    if (a != toka.etuosa) return a < toka.etuosa;
    if (eka.size() <= 8 || toka.nimi.size() <= 8) return eka.size() < toka.nimi.size();
    const std::uint64_t a2 = sana(eka.data() + 8, eka.size() - 8);
    if (a2 != toka.toinen) return a2 < toka.toinen;
    return jatkaen(eka.data(), eka.size(), toka.nimi.data(), toka.nimi.size());
  }
  [[gnu::always_inline]] bool operator()(const Avain& eka, const std::string& toka) const noexcept {
    const auto a4 = static_cast<std::uint32_t>(eka.etuosa >> 32);
    const std::uint32_t b4 = alku4(toka);
    if (a4 != b4) return a4 < b4;
    const std::uint64_t b = sana(toka.data(), toka.size());
    if (eka.etuosa != b) return eka.etuosa < b;
    if (eka.nimi.size() <= 8 || toka.size() <= 8) return eka.nimi.size() < toka.size();
    const std::uint64_t b2 = sana(toka.data() + 8, toka.size() - 8);
    if (eka.toinen != b2) return eka.toinen < b2;
    return jatkaen(eka.nimi.data(), eka.nimi.size(), toka.data(), toka.size());
  }

  // The first eight bytes of a name of pituus bytes at tavut, zeros after its
  // end, as a big-endian number. A name of two to seven bytes is read as two
  // overlapping words of four or two bytes, the second ending at the name's
  // last byte, so that no byte after its end is touched.
  [[gnu::always_inline]] static std::uint64_t sana(const char* tavut, std::size_t pituus) noexcept {
    if (pituus >= 8) return iso64(tavut);
    const unsigned loppuun = static_cast<unsigned>(64 - 8 * pituus);
    if (pituus >= 4) {
      return std::uint64_t{iso32(tavut)} << 32 | std::uint64_t{iso32(tavut + pituus - 4)}
                                                     << loppuun;
    }
    if (pituus >= 2) {
      return std::uint64_t{iso16(tavut)} << 48 | std::uint64_t{iso16(tavut + pituus - 2)}
                                                     << loppuun;
    }
    if (pituus == 0) return 0;
    return std::uint64_t{static_cast<unsigned char>(tavut[0])} << 56;
  }

  // The first four bytes of the word of a stored name, read in one load
  // where the name has four bytes or more: in a lookup most names differ
  // from the key there, and the rest of the word is then not needed.
  [[gnu::always_inline]] static std::uint32_t alku4(const std::string& nimi) noexcept {
    if (nimi.size() >= 4) return iso32(nimi.data());
    return static_cast<std::uint32_t>(sana(nimi.data(), nimi.size()) >> 32);
  }

  // The byte order of two names whose first two words are equal: where
  // either name has ended within them, their lengths alone decide.
  [[gnu::always_inline]] static bool jatkaen(const char* eka, std::size_t ekan, const char* toka,
                                             std::size_t tokan) noexcept {
    if (ekan <= 16 || tokan <= 16) return ekan < tokan;
    return ennen(eka, ekan, toka, tokan, 16);
  }

  // Equality of two stored names. Names of four to sixteen bytes, nearly all
  // of a real database's, are settled by two overlapping loads each, the
  // second ending at the last byte; a library call per comparison would
  // cost more.
  [[gnu::always_inline]] static bool samat(const std::string& eka,
                                           const std::string& toka) noexcept {
    const std::size_t n = eka.size();
    if (n != toka.size()) return false;
    if (n > 8 && n <= 16) return samat_kahdella<std::uint64_t>(eka.data(), toka.data(), n);
    if (n >= 4 && n <= 8) return samat_kahdella<std::uint32_t>(eka.data(), toka.data(), n);
    return std::string_view(eka) == std::string_view(toka);
  }

  // The byte order, the words before alku (a multiple of eight) being known
  // to be equal.
  static bool ennen(const char* eka, std::size_t ekan, const char* toka, std::size_t tokan,
                    std::size_t alku = 0) noexcept {
    const std::size_t yhteinen = ekan < tokan ? ekan : tokan;
    for (std::size_t i = alku; i < yhteinen; i += 8) {
      const std::uint64_t a = sana(eka + i, ekan - i);
      const std::uint64_t b = sana(toka + i, tokan - i);
      if (a != b) return a < b;
    }
    return ekan < tokan;
  }

 private:
  // Equality of two names of n bytes, sizeof(T) <= n <= 2 * sizeof(T).
  template <class T>
  [[gnu::always_inline]] static bool samat_kahdella(const char* eka, const char* toka,
                                                    std::size_t n) noexcept {
    T a[2];
    T b[2];
    std::memcpy(&a[0], eka, sizeof(T));
    std::memcpy(&a[1], eka + n - sizeof(T), sizeof(T));
    std::memcpy(&b[0], toka, sizeof(T));
    std::memcpy(&b[1], toka + n - sizeof(T), sizeof(T));
    return ((a[0] ^ b[0]) | (a[1] ^ b[1])) == 0;
  }

  // Shifted together byte by byte, which gives the big-endian number on any
  // machine; compilers turn the pattern into one load (and a byte swap where
  // the machine is little-endian).
  static std::uint64_t iso64(const char* tavut) noexcept {
    const auto* t = reinterpret_cast<const unsigned char*>(tavut);
    return std::uint64_t{t[0]} << 56 | std::uint64_t{t[1]} << 48 | std::uint64_t{t[2]} << 40 |
           std::uint64_t{t[3]} << 32 | std::uint64_t{t[4]} << 24 | std::uint64_t{t[5]} << 16 |
           std::uint64_t{t[6]} << 8 | std::uint64_t{t[7]};
  }
  static std::uint32_t iso16(const char* tavut) noexcept {
    const auto* t = reinterpret_cast<const unsigned char*>(tavut);
    return std::uint32_t{t[0]} << 8 | std::uint32_t{t[1]};
  }
  static std::uint32_t iso32(const char* tavut) noexcept {
    const auto* t = reinterpret_cast<const unsigned char*>(tavut);
    return std::uint32_t{t[0]} << 24 | std::uint32_t{t[1]} << 16 | std::uint32_t{t[2]} << 8 |
           std::uint32_t{t[3]};
  }
};

#endif
