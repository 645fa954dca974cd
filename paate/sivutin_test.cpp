// The pager on the fake terminal: columns, a screen at a time, and its
// question drawn again after a stop and fg.

#include "paate/sivutin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "paate/liitetila.h"
#include "paate/signaalit.h"
#include "tests/tuki/vale_liitanta.h"

namespace {

TEST(Sarakkeina, RiveittainNayttoonMahtuen) {
  const std::vector<std::string> nimet = {"m", "mil", "mile", "mm", "mph"};
  // Columns five wide (the longest name and two blanks), across each line.
  EXPECT_EQ(sarakkeina(nimet, 80), "m     mil   mile  mm    mph\n");
  EXPECT_EQ(sarakkeina(nimet, 16), "m     mil   mile\nmm    mph\n");
  EXPECT_EQ(sarakkeina(nimet, 3), "m\nmil\nmile\nmm\nmph\n");
}

const char kLisaa[] = "--Lisää-- (välilyönti, Enter tai q)";

class Sivutus : public ::testing::Test {
 protected:
  void SetUp() override {
    kuuntele_signaaleja(vale);
    ota_jatkettu();
    ota_koko_muuttunut();
  }
  void TearDown() override { liitetila_pois(); }

  ValeLiitanta vale;
  Tavulukija lukija{vale};
  Sivutin sivutin{vale, lukija};
  const std::string teksti = "a\nb\nc\nd\ne\n";
};

// Three rows: two lines and the question; Enter one line more, a space a
// screen, the end of the text without a question.
TEST_F(Sivutus, NappaimetSivuttavat) {
  vale.syota(STDIN_FILENO, "x\r ");
  sivutin.nayta_sivuittain(teksti, 3);
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), std::string("a\nb\n") + kLisaa + "\r\x1b[Kc\n" +
                                                 kLisaa + "\r\x1b[Kd\ne\n");
}

// Stopped at the question and continued: the question is drawn again over
// what libedit drew on its row, and the pager goes on with the next key. A
// new window size is kept for the editor.
TEST_F(Sivutus, KysymysPiirretaanJatkonJalkeen) {
  vale.signaali(STDIN_FILENO, SIGCONT);
  vale.signaali(STDIN_FILENO, SIGWINCH);
  vale.syota(STDIN_FILENO, "q");
  sivutin.nayta_sivuittain(teksti, 3);
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), std::string("a\nb\n") + kLisaa + "\x1b[?2004h\r\x1b[J" +
                                                 kLisaa + "\r\x1b[K");
  EXPECT_TRUE(sivutin.koko_muuttui());
  EXPECT_FALSE(sivutin.koko_muuttui());
}

// A long list is asked about first; the end of input is a no.
TEST_F(Sivutus, PitkaListaKysytaan) {
  EXPECT_TRUE(sivutin.nayta_lista(100));
  vale.syota(STDIN_FILENO, "k");
  EXPECT_TRUE(sivutin.nayta_lista(101));
  EXPECT_FALSE(sivutin.nayta_lista(101));
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO),
            "Näytetäänkö kaikki 101 nimeä? (k/e) \nNäytetäänkö kaikki 101 nimeä? (k/e) \n");
}

}  // namespace
