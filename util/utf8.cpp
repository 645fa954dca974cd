/*
 * Decodes one character per call and encodes whole strings, each undoing the other: a caller
 * advances by the returned length, and an undecodable byte travels as a surrogate until encoding
 * restores it. No state is kept between calls.
 */
#include "util/utf8.h"

namespace {

// The character that stands for a byte outside valid UTF-8 is this plus
// the byte: U+DC80 to U+DCFF, surrogates, which valid UTF-8 never yields.
constexpr wchar_t kTavunMerkki = 0xDC00;

}  // namespace

std::size_t pura_merkki(std::string_view tavut, bool loppu, wchar_t& merkki) {
  if (tavut.empty()) return 0;
  const auto eka = static_cast<unsigned char>(tavut[0]);
  merkki = eka < 0x80 ? eka : kTavunMerkki + eka;
  std::size_t pituus = 0;
  char32_t pienin = 0;
  // Continuation bytes, 0xC0, 0xC1 and 0xF5 upwards match no range, so pituus stays 0.
  if (eka >= 0xC2 && eka <= 0xDF) pituus = 2, pienin = 0x80;
  if (eka >= 0xE0 && eka <= 0xEF) pituus = 3, pienin = 0x800;
  if (eka >= 0xF0 && eka <= 0xF4) pituus = 4, pienin = 0x10000;
  if (pituus == 0) return 1;
  // Keeps the lead byte's payload: 0xE2 with length 3 is masked by 0x0F, giving 2; 0x82 and 0xAC
  // then make 0x20AC.
  char32_t arvo = eka & (0x7F >> pituus);
  for (std::size_t i = 1; i < pituus; ++i) {
    if (i == tavut.size()) return loppu ? 1 : 0;
    const auto tavu = static_cast<unsigned char>(tavut[i]);
    if (!onko_jatkotavu(tavut[i])) return 1;
    arvo = (arvo << 6) | (tavu & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (arvo < pienin || (arvo >= 0xD800 && arvo <= 0xDFFF) || arvo > 0x10FFFF) return 1;
  merkki = static_cast<wchar_t>(arvo);
  return pituus;
}

std::string tavuiksi(std::wstring_view merkit) {
  std::string tavut;
  for (const wchar_t merkki : merkit) {
    const auto arvo = static_cast<char32_t>(merkki);
    // Must precede the three-byte branch, which would turn U+DCE4 into ED B3 A4 instead of E4.
    if (arvo >= 0xDC80 && arvo <= 0xDCFF) {
      tavut += static_cast<char>(arvo - kTavunMerkki);
    } else if (arvo < 0x80) {
      tavut += static_cast<char>(arvo);
    } else if (arvo < 0x800) {
      tavut += static_cast<char>(0xC0 | (arvo >> 6));
      tavut += static_cast<char>(0x80 | (arvo & 0x3F));
    } else if (arvo < 0x10000) {
      tavut += static_cast<char>(0xE0 | (arvo >> 12));
      tavut += static_cast<char>(0x80 | ((arvo >> 6) & 0x3F));
      tavut += static_cast<char>(0x80 | (arvo & 0x3F));
    } else {
      tavut += static_cast<char>(0xF0 | (arvo >> 18));
      tavut += static_cast<char>(0x80 | ((arvo >> 12) & 0x3F));
      tavut += static_cast<char>(0x80 | ((arvo >> 6) & 0x3F));
      tavut += static_cast<char>(0x80 | (arvo & 0x3F));
    }
  }
  return tavut;
}
