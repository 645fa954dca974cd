// The name order against std::string's own, on names of every length around
// the four bytes read as one number.

#include "rules/nimijarjestys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// Names of every length around the four-byte prefix, bytes from the whole
// range (NUL and bytes from 0x80 up included), many sharing prefixes.
std::string arvo_tavut(std::mt19937& arpa) {
  static const std::string kTavut = std::string("a\0\x7f\x80\xff", 5);
  std::string nimi(arpa() % 13, 'a');
  for (char& merkki : nimi) {
    merkki = arpa() % 3 == 0 ? static_cast<char>(arpa() % 256) : kTavut[arpa() % kTavut.size()];
  }
  return nimi;
}

TEST(Nimijarjestys, SamaKuinMerkkijononVertailu) {
  std::mt19937 arpa(777);
  const Nimijarjestys ennen;
  for (int i = 0; i < 200000; ++i) {
    const std::string a = arvo_tavut(arpa);
    const std::string b = arpa() % 4 == 0 ? a + arvo_tavut(arpa) : arvo_tavut(arpa);
    // An Avain made from a stored string reads its first bytes in one load,
    // one made from a view byte by byte; both must order alike.
    const Nimijarjestys::Avain avain_a(a);
    const Nimijarjestys::Avain avain_b(b);
    const Nimijarjestys::Avain nakyma_b{std::string_view(b)};
    ASSERT_EQ(avain_b.etuosa, nakyma_b.etuosa) << i;
    ASSERT_EQ(ennen(a, b), a < b) << i;
    ASSERT_EQ(ennen(b, a), b < a) << i;
    ASSERT_EQ(ennen(a, avain_b), a < b) << i;
    ASSERT_EQ(ennen(avain_a, b), a < b) << i;
    ASSERT_EQ(ennen(a, nakyma_b), a < b) << i;
  }
}

}  // namespace
