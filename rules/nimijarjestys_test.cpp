// The name order against std::string's own, on random pairs of names of
// every length around the eight-byte words it compares.

#include "rules/nimijarjestys.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace {

// Names of 0 to 24 bytes from the whole range, NUL and 0xFF included and
// often, so that a zero byte of a name meets the zero padding of a shorter
// one; many pairs share a prefix.
std::string arvo_tavut(std::mt19937& arpa, std::size_t enintaan) {
  static const std::string kTavut = std::string("a\0\x7f\x80\xff", 5);
  std::string nimi(arpa() % (enintaan + 1), 'a');
  for (char& merkki : nimi) {
    merkki = arpa() % 3 == 0 ? static_cast<char>(arpa() % 256) : kTavut[arpa() % kTavut.size()];
  }
  return nimi;
}

TEST(Nimijarjestys, SamaKuinMerkkijononVertailu) {
  std::mt19937 arpa(777);
  const Nimijarjestys ennen;
  for (int i = 0; i < 300000; ++i) {
    const std::string a = arvo_tavut(arpa, 24);
    std::string b;
    switch (arpa() % 3) {
      case 0:
        b = arvo_tavut(arpa, 24);
        break;
      // An extension of a, or a with one byte changed: equal words up to
      // the end or up to the change.
      case 1:
        b = (a + arvo_tavut(arpa, 24)).substr(0, arpa() % 25);
        break;
      default:
        b = a;
        if (!b.empty()) b[arpa() % b.size()] = static_cast<char>(arpa() % 256);
    }
    // The names are copied into buffers of their own size, so that
    // AddressSanitizer sees any read past a name's end.
    const std::unique_ptr<char[]> a_tavut(new char[a.size()]);
    const std::unique_ptr<char[]> b_tavut(new char[b.size()]);
    a.copy(a_tavut.get(), a.size());
    b.copy(b_tavut.get(), b.size());
    const std::string_view nakyma_a(a_tavut.get(), a.size());
    const std::string_view nakyma_b(b_tavut.get(), b.size());
    ASSERT_EQ(ennen(nakyma_a, nakyma_b), a < b) << i;
    ASSERT_EQ(ennen(nakyma_b, nakyma_a), b < a) << i;
    ASSERT_EQ(ennen(a, b), a < b) << i;
    ASSERT_EQ(ennen(a, Nimijarjestys::Avain(nakyma_b)), a < b) << i;
    ASSERT_EQ(ennen(Nimijarjestys::Avain(nakyma_a), b), a < b) << i;
  }
}

}  // namespace
