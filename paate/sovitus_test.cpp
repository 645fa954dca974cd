// The redraw after a resize: the rows the line takes above the cursor, the
// terminal's answer to where the cursor is, read among typed keys on the
// fake terminal, and the bytes that take the cursor to the prompt's row.

#include "paate/sovitus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "paate/signaalit.h"
#include "tests/tuki/vale_liitanta.h"

namespace {

TEST(KohdistimenPaikka, VastausOtetaanJonostaMuutJaavat) {
  struct Tapaus {
    const char* jono;
    bool loytyy;
    unsigned rivi;
    const char* jaa;
  };
  const Tapaus tapaukset[] = {
      {"\x1b[3;14R", true, 3, ""},
      {"ab\x1b[12;1Rc", true, 12, "abc"},
      // An arrow key typed before the answer is a key, not the answer.
      {"\x1b[A\x1b[2;5R", true, 2, "\x1b[A"},
      {"\x1b[1;2", false, 0, "\x1b[1;2"},
      {"\x1b[;5R", false, 0, "\x1b[;5R"},
      {"\x1b[5R", false, 0, "\x1b[5R"},
      {"x", false, 0, "x"},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.jono);
    std::string jono = tapaus.jono;
    unsigned rivi = 0;
    EXPECT_EQ(ota_kohdistimen_paikka(jono, rivi), tapaus.loytyy);
    if (tapaus.loytyy) {
      EXPECT_EQ(rivi, tapaus.rivi);
    }
    EXPECT_EQ(jono, tapaus.jaa);
  }
}

// A late answer among the keys is recognised whole, after its ESC; a key
// that only starts like one is a key.
TEST(KohdistimenPaikka, MyohastynytVastausTunnistetaan) {
  struct Tapaus {
    const char* jakso;
    bool vastaus;
  };
  const Tapaus tapaukset[] = {
      {"[12;5R", true}, {"[1;1R", true}, {"[A", false}, {"[1;5A", false},
      {"[;5R", false},  {"[12;R", false}, {"[12;5R[A", false}, {"O5R", false},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.jakso);
    EXPECT_EQ(onko_kohdistimen_paikka(tapaus.jakso), tapaus.vastaus);
  }
}

class KohdistimenKysely : public ::testing::Test {
 protected:
  void SetUp() override { kuuntele_signaaleja(vale); }
  void TearDown() override {
    ota_jatkettu();
    ota_koko_muuttunut();
  }

  ValeLiitanta vale;
  Tavulukija lukija{vale};
};

// The answer may come after keys typed ahead, a byte at a time and broken
// by a resize; the keys wait for the editor in their order.
TEST_F(KohdistimenKysely, VastausNappaintenJalkeenJaSignaalinYli) {
  vale.syota(STDIN_FILENO, "5 k");
  vale.syota(STDIN_FILENO, "\x1b[");
  vale.signaali(STDIN_FILENO, SIGWINCH);
  vale.syota(STDIN_FILENO, "4;9R");
  EXPECT_EQ(kysy_kohdistimen_rivi(vale, lukija, 50), 3);
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), "\x1b[6n");
  EXPECT_EQ(lukija.jono(), "5 k");
  EXPECT_TRUE(ota_koko_muuttunut());
}

// A terminal that does not answer costs the wait once, and what was typed
// stays.
TEST_F(KohdistimenKysely, VastaamatonPaate) {
  vale.syota(STDIN_FILENO, "x");
  vale.tauko(STDIN_FILENO);
  vale.syota(STDIN_FILENO, "y");
  EXPECT_EQ(kysy_kohdistimen_rivi(vale, lukija, 50), -1);
  EXPECT_EQ(lukija.jono(), "x");
}

// The rows above the cursor, from the columns of the characters before it:
// a character that does not fit in what is left of a row starts the next,
// so a row of wide characters may end a column short.
TEST(RivejaKohdistimenYlla, LeveaMerkkiEiJakauduRiveille) {
  struct Tapaus {
    const char* nimi;
    std::vector<std::size_t> sarakkeet;
    std::size_t leveys;
    std::size_t riveja;
  };
  const Tapaus tapaukset[] = {
      {"empty", {}, 10, 0},
      {"short of the edge", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 10, 0},
      {"the row filled, the cursor on the next", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 10, 1},
      {"a wide character fills the row", {1, 1, 1, 1, 1, 1, 1, 1, 2}, 10, 1},
      {"a wide character one column short", {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 10, 1},
      // At 10 columns the first wide character starts the second row, four
      // fill it, and the cursor is on the third; the columns alone, 19,
      // would make one row.
      {"each row a column short", {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}, 10, 2},
      {"zero columns at the edge", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 10, 1},
      {"a character wider than the row", {2, 2}, 1, 2},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.nimi);
    EXPECT_EQ(riveja_kohdistimen_ylla(tapaus.sarakkeet, tapaus.leveys), tapaus.riveja);
  }
}

// The climb to the prompt's row. Where the line's first rows may be above
// the top of the screen (the cursor on a row higher than the rows above it
// in the line, or on the top row of a line that wraps), the cursor climbs
// to the top row and as many blank rows as the line has besides the
// cursor's go into the terminal's history. Nothing clears the screen from
// its top-left corner.
TEST(SiirtoKehotteenAlkuun, NousuJaPiilossaOlevatRivit) {
  struct Tapaus {
    std::size_t riveja_ylla;
    std::size_t riveja_alla;
    int kohdistimen_rivi;
    const char* siirto;
  };
  const Tapaus tapaukset[] = {
      {0, 0, -1, "\r\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8"},
      {0, 0, 0, "\r\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8"},
      {2, 0, -1, "\r\x1b[2A\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8"},
      {2, 3, 5, "\r\x1b[2A\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8"},
      {2, 0, 2, "\r\x1b[2A\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8"},
      {2, 0, 1, "\r\x1b[1A\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8\x1b[2S"},
      // The rows after the cursor's shrink too on a wider window.
      {2, 3, 1, "\r\x1b[1A\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8\x1b[5S"},
      {3, 0, 0, "\r\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8\x1b[3S"},
      // On the top row, the cursor's character may be out of sight itself.
      {0, 4, 0, "\r\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8\x1b[4S"},
      {0, 4, 3, "\r\x1b[K\x1b" "7\x1b[B\x1b[J\x1b" "8"},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(::testing::Message() << tapaus.riveja_ylla << " " << tapaus.riveja_alla << " "
                                      << tapaus.kohdistimen_rivi);
    const std::string siirto =
        siirto_kehotteen_alkuun(tapaus.riveja_ylla, tapaus.riveja_alla, tapaus.kohdistimen_rivi);
    EXPECT_EQ(siirto, tapaus.siirto);
  }
}

}  // namespace
