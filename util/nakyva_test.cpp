#include "util/nakyva.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tuki/virran_ohjaus.h"

namespace {

TEST(Nakyvaksi, OhjausmerkitSirkumfleksilla) {
  struct Tapaus {
    std::string rivi;
    std::string nakyva;
  };
  const std::vector<Tapaus> tapaukset = {
      {"5 km m", "5 km m"},
      {"", ""},
      {"\x1b[31mkm", "^[[31mkm"},
      {std::string("a\0b", 3), "a^@b"},
      {"\x01\x1f\x7f", "^A^_^?"},
      {"x\ry\n", "x^My^J"},
      // Tab, blanks, bytes from 0x80 up (UTF-8 letters) and 0x20..0x7E stay.
      {"\t k\xc3\xa4 ~", "\t k\xc3\xa4 ~"},
      // C1 controls, as characters and as bytes outside UTF-8; U+00A0 and
      // a lone byte from 0xA0 up are no controls.
      {"\xc2\x9b"
       "6n\xc2\x80\xc2\x9f",
       "<U+009B>6n<U+0080><U+009F>"},
      {"\x80\x9b\xff\xa0", "<80><9B>\xff\xa0"},
      {"\xc2\xa0\xc3\x9b", "\xc2\xa0\xc3\x9b"},
      {"\xe2\x80\x9b", "\xe2\x80\x9b"},
      {"\xc2", "\xc2"},
      // Every bidirectional control, and the characters just beside each
      // range, which are none: U+2029 and U+202F, U+2065 and U+206A.
      {"1 km \xe2\x80\xaem", "1 km <U+202E>m"},
      {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad",
       "<U+202A><U+202B><U+202C><U+202D>"},
      {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
       "<U+2066><U+2067><U+2068><U+2069>"},
      {"\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
       "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(nakyvaksi(t.rivi), t.nakyva) << t.nakyva;
}

// The streams that count as terminals are std::cout and std::cerr, each by
// what was recorded for it; any other stream never does.
class Lainaus : public ::testing::Test {
 protected:
  // The flags are process-wide and would otherwise carry over into the next test.
  void TearDown() override { aseta_paatteet(false, false); }
  // Declared before the redirections that use their buffers, so destroyed after them.
  std::ostringstream tuloste, virheet, muu;
  // onko_paatteelle() compares the stream's address, not its buffer, so redirected std::cout still
  // counts as itself.
  VirranOhjaus cout_ohjaus{std::cout, tuloste.rdbuf()};
  VirranOhjaus cerr_ohjaus{std::cerr, virheet.rdbuf()};
};

TEST_F(Lainaus, VainPaatteelleSirkumfleksilla) {
  const std::string rivi = "5 \x1b]0;otsikko\x07 m";
  // 0x07 ^ 0x40 is 0x47, hence ^G.
  const std::string nakyva = "5 ^[]0;otsikko^G m";
  auto kirjoita = [&] {
    std::cout << '\'' << lainaus(rivi) << "'\n";
    std::cerr << '\'' << lainaus(rivi) << "'\n";
    muu << '\'' << lainaus(rivi) << "'\n";
  };
  kirjoita();
  aseta_paatteet(false, true);
  kirjoita();
  aseta_paatteet(true, false);
  kirjoita();
  EXPECT_EQ(tuloste.str(), "'" + rivi + "'\n'" + rivi + "'\n'" + nakyva + "'\n");
  EXPECT_EQ(virheet.str(), "'" + rivi + "'\n'" + nakyva + "'\n'" + rivi + "'\n");
  EXPECT_EQ(muu.str(), "'" + rivi + "'\n'" + rivi + "'\n'" + rivi + "'\n");
  EXPECT_TRUE(onko_paatteelle(std::cout));
  // std::clog shares the flag of std::cerr, last set to false.
  EXPECT_FALSE(onko_paatteelle(std::clog));
}

}  // namespace
