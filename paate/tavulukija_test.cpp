// The editor's byte reader on the fake terminal: a signal between the bytes
// of a key, a signal just before the wait, a read that a signal breaks, and
// the end of input.

#include "paate/tavulukija.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "paate/signaalit.h"
#include "tests/tuki/vale_liitanta.h"

namespace {

class Tavuluku : public ::testing::Test {
 protected:
  void SetUp() override {
    kuuntele_signaaleja(vale);
    ota_jatkettu();
    ota_koko_muuttunut();
  }
  void TearDown() override {
    ota_jatkettu();
    ota_koko_muuttunut();
  }

  ValeLiitanta vale;
  Tavulukija lukija{vale};
};

// The wait for the rest of a key's sequence goes on through a new window
// size, so the key reaches the editor whole; the size is taken at the next
// key.
TEST_F(Tavuluku, SignaaliEscinJaHakasulkeenValissaEiHalkaiseNappainta) {
  for (const int signaali : {SIGWINCH, SIGCONT}) {
    SCOPED_TRACE(signaali);
    vale.syota(STDIN_FILENO, "\x1b");
    vale.signaali(STDIN_FILENO, signaali);
    vale.syota(STDIN_FILENO, "[A");
    char tavu = 0;
    ASSERT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kTavu);
    EXPECT_EQ(tavu, '\x1b');
    EXPECT_TRUE(lukija.lisaa(50));
    EXPECT_TRUE(lukija.lisaa(50));
    EXPECT_EQ(lukija.jono(), "[A");
    lukija.jono().clear();
    EXPECT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kSignaali);
    EXPECT_TRUE(signaali == SIGWINCH ? ota_koko_muuttunut() : ota_jatkettu());
  }
}

// A key that does not come in time is not waited for.
TEST_F(Tavuluku, LisaaEiOdotaYliAjan) {
  vale.syota(STDIN_FILENO, "\x1b");
  vale.tauko(STDIN_FILENO);
  vale.syota(STDIN_FILENO, "x");
  char tavu = 0;
  ASSERT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kTavu);
  EXPECT_FALSE(lukija.lisaa(50));
  ASSERT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kTavu);
  EXPECT_EQ(tavu, 'x');
}

// A continue or a new size that comes after the flags were looked at and
// before the wait began ends the wait at once: the signals are held back
// outside the wait, so the screen is drawn before the next key, not after.
TEST_F(Tavuluku, SignaaliJuuriEnnenOdotustaPiirretaanHeti) {
  for (const int signaali : {SIGWINCH, SIGCONT}) {
    SCOPED_TRACE(signaali);
    vale.signaali(STDIN_FILENO, signaali);
    vale.syota(STDIN_FILENO, "x");
    char tavu = 0;
    EXPECT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kSignaali);
    EXPECT_TRUE(signaali == SIGWINCH ? ota_koko_muuttunut() : ota_jatkettu());
    ASSERT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kTavu);
    EXPECT_EQ(tavu, 'x');
  }
  // The mask is as it was before each wait.
  const sigset_t maski = vale.maski();
  EXPECT_EQ(sigismember(&maski, SIGWINCH), 0);
  EXPECT_EQ(sigismember(&maski, SIGCONT), 0);
}

// A read that a signal breaks, or that finds a descriptor left non-blocking
// empty, is made again; the end of input and a read error are told.
TEST_F(Tavuluku, KeskeytettyLukuUudestaanLoppuJaVirhe) {
  vale.lukuvirhe(STDIN_FILENO, EINTR);
  vale.lukuvirhe(STDIN_FILENO, EAGAIN);
  vale.syota(STDIN_FILENO, "a");
  vale.lukuvirhe(STDIN_FILENO, EIO);
  char tavu = 0;
  ASSERT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kTavu);
  EXPECT_EQ(tavu, 'a');
  EXPECT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kVirhe);
  EXPECT_EQ(lukija.seuraava(tavu), Tavulukija::Tulos::kLoppu);
  EXPECT_TRUE(lukija.loppui());
  EXPECT_FALSE(lukija.lisaa(50));
}

}  // namespace
