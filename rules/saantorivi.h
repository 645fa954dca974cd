#ifndef MUUNNOS_RULES_SAANTORIVI_H
#define MUUNNOS_RULES_SAANTORIVI_H

// The grammar of one rule line, "T = k * S + a" or the alias "T = S".
// jasentele_saantorivi() reports what the line says, or the first step that
// failed and the byte where it failed; it neither judges unit names nor
// stores anything, both of which the rule base does afterwards, so the main
// program and the database checker share it.
//
// The stream reading, jasentele_saantorivi_virrasta(), defines the grammar:
// the steps of one character, one number, one look ahead at a time of an
// input stream over the line. The scanner, skannaa_saantorivi(), is only
// a faster way to the same result for the lines it is sure of: it may
// accept a subset of the lines the stream accepts, never a line the stream
// rejects, and hands every line it does not accept over to the stream,
// which gives every verdict on a faulty line.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Why a line does not fit the grammar.
enum class Rivivirhe {
  ei_virhetta,
  tyhja_rivi,
  odotettiin_yhtasuuruusmerkkia,
  odotettiin_lukua,
  // Characters that began a number but do not make one, or a number out of
  // the range of a double.
  virheellinen_luku,
  odotettiin_kertomerkkia,
  // After the source unit only a sign or the end of the line may follow.
  odotettiin_etumerkkia,
  ylimaaraista_tekstia,
};

// The items of a line that fits the grammar, the names as views into the
// line: the line must outlive them. Byte offsets count from the start of the
// line. No member has a value of its own: the scanner sets every one on a
// line it accepts, so an object for it costs nothing to set up for each line
// of a database.
struct Saantorivin_osat {
  std::string_view tulos;
  std::string_view lahto;
  std::size_t lahtokohta;
  // Where the factor starts; in the alias form, where the source starts.
  std::size_t kerroinkohta;
  double kerroin;
  double lisays;
  // Set only by the scanner, which reads a name as a run of letters and one
  // final digit and so learns on the way what Saantokanta::onko_yksikko()
  // would say of it: true when both names are unit names, so that the rule
  // base need not read them again; false says nothing of them.
  bool nimet_yksikoita;
};

// Everything one line said: its items and, on a failure, why and where. On
// a failure the items hold what had been read up to it.
struct Saantorivi : Saantorivin_osat {
  Saantorivi() : Saantorivin_osat{{}, {}, 0, 0, 1, 0, false} {}

  Rivivirhe virhe = Rivivirhe::ei_virhetta;
  std::size_t virhekohta = 0;
};

// The reference reading, step by step from an input stream over the line's
// bytes: jasentele_saantorivi() without the fast path.
Saantorivi jasentele_saantorivi_virrasta(std::string_view rivi);

// The fast path: reads the line from its bytes, numbers as util/desimaali
// reads them, copying nothing. True only for a line that the stream reading
// accepts, osat then holding exactly the items that reading gives, every one
// of them set; false for every line it is not sure of (inf, nan, a leading +,
// a number out of range, any error), which leaves osat unspecified.
bool skannaa_saantorivi(std::string_view rivi, Saantorivin_osat& osat);

// Parses one line, which must hold no line feed. White space at either end is
// a failure like any other; the loader trims lines before they get here.
// Inline, with one named result built in the caller's place, so that a line
// the scanner reads, nearly every line of a database, costs no call and no
// copy more than the scanner's.
inline Saantorivi jasentele_saantorivi(std::string_view rivi) {
  Saantorivi jasennys;
  if (!skannaa_saantorivi(rivi, jasennys)) jasennys = jasentele_saantorivi_virrasta(rivi);
  return jasennys;
}

// A letter of a unit name: A-Z or a-z, which is what isalpha() accepts in
// the default locale (the program never changes it), tested without a
// library call.
inline bool onko_kirjain(char merkki) {
  return static_cast<unsigned char>((static_cast<unsigned char>(merkki) | 0x20) - 'a') < 26;
}

// The bytes of the eight at p that are not letters, each marked by its high
// bit, all eight tested at once: names are mostly longer than eight bytes.
// Each byte, folded to lower case, must lie in 'a'..'z' with its high bit
// clear; the sums stay within their byte because the high bits are cleared
// first, so every byte's mark is its own verdict.
inline std::uint64_t muut_kuin_kirjaimet(const char* p) {
  std::uint64_t sana = 0;
  std::memcpy(&sana, p, sizeof sana);
  constexpr std::uint64_t kaikki = 0x0101010101010101;
  const std::uint64_t pienet = (sana | 0x20 * kaikki) & 0x7f * kaikki;
  const std::uint64_t vahintaan_a = pienet + (0x80 - 'a') * kaikki;
  const std::uint64_t yli_z = pienet + (0x80 - 'z' - 1) * kaikki;
  return ~(vahintaan_a & ~yli_z & ~sana) & 0x80 * kaikki;
}

// Where a unit name from kohta ends: after its letters and one final '2' or
// '3', or kohta itself when no letter stands there. The scanner reads a
// name with it first, so that a name that is a unit name, nearly every one,
// is both cut and judged by one pass over its bytes; any bytes after it up
// to the grammar's own end of the name are read on by the scanner, and the
// name is then not a unit name. A text is a unit name exactly when it is
// not empty and its unit name ends at its end (Saantokanta::onko_yksikko()).
//
// Eight bytes at a time, also the last ones: where fewer than eight are
// left, the last eight of the text are read and the marks of those before i,
// letters already passed, shifted out. Where the first byte in memory is the
// word's lowest (little-endian), the first non-letter is the lowest mark;
// elsewhere the bytes after the whole words are read one by one.
[[gnu::always_inline]] inline std::size_t yksikon_loppu(std::string_view rivi, std::size_t kohta) {
  const std::size_t n = rivi.size();
  std::size_t i = kohta;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::uint64_t muut = 0;
  while (i + 8 <= n && (muut = muut_kuin_kirjaimet(rivi.data() + i)) == 0) i += 8;
  if (i + 8 > n && i < n && n >= 8) {
    muut = muut_kuin_kirjaimet(rivi.data() + n - 8) >> (8 * (8 - (n - i)));
    if (muut == 0) i = n;
  }
  if (i < n) {
    if (muut != 0) {
      i += static_cast<std::size_t>(__builtin_ctzll(muut)) / 8;
    } else {
      while (i < n && onko_kirjain(rivi[i])) ++i;
    }
  }
#else
  while (i + 8 <= n && muut_kuin_kirjaimet(rivi.data() + i) == 0) i += 8;
  while (i < n && onko_kirjain(rivi[i])) ++i;
#endif
  if (i > kohta && i < n && (rivi[i] == '2' || rivi[i] == '3')) ++i;
  return i;
}

#endif
