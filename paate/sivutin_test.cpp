// The pager on the fake terminal: columns, a screen at a time, and its
// question drawn again after a stop and fg.

#include "paate/sivutin.h"

#include <gtest/gtest.h>
#include <termios.h>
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
  // One name a row in a window a column wide, three rows high.
  const std::vector<std::string> nimet = {"a", "b", "c", "d", "e"};
  const PaatteenKoko kapea{3, 1};
};

// Three rows: two lines and the question; Enter one line more, a space a
// screen, the end of the text without a question.
TEST_F(Sivutus, NappaimetSivuttavat) {
  vale.syota(STDIN_FILENO, "x\r ");
  sivutin.nayta_sivuittain(nimet, kapea);
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), std::string("a\nb\n") + kLisaa + "\r\x1b[Kc\n" +
                                                 kLisaa + "\r\x1b[Kd\ne\n");
}

// Stopped at the question and continued: the question is drawn again over
// what libedit drew on its row, and the pager goes on with the next key. A
// new window size is kept for the editor; where the terminal tells no size
// the layout stays.
TEST_F(Sivutus, KysymysPiirretaanJatkonJalkeen) {
  vale.signaali(STDIN_FILENO, SIGCONT);
  vale.signaali(STDIN_FILENO, SIGWINCH);
  vale.syota(STDIN_FILENO, "q");
  sivutin.nayta_sivuittain(nimet, kapea);
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), std::string("a\nb\n") + kLisaa + "\x1b[?2004h\r\x1b[J" +
                                                 kLisaa + "\r\x1b[K");
  EXPECT_TRUE(sivutin.koko_muuttui());
  EXPECT_FALSE(sivutin.koko_muuttui());
}

// The window narrowed and lowered at the question, after Enter showed one
// row more: the question is drawn again at once, and the names not yet
// shown are laid out for the new width, in screens of the new height; each
// name is shown once.
TEST_F(Sivutus, UusiKokoKysymyksessa) {
  std::vector<std::string> pitkat;
  for (int i = 1; i <= 22; ++i) pitkat.push_back((i < 10 ? "nimi0" : "nimi") + std::to_string(i));
  vale.aseta_paate(STDIN_FILENO, termios{}, {4, 32});
  vale.syota(STDIN_FILENO, "\r");
  vale.mitoita(STDIN_FILENO, {3, 20});
  vale.syota(STDIN_FILENO, "  ");
  sivutin.nayta_sivuittain(pitkat, {4, 32});
  const std::string kysymys = std::string(kLisaa) + "\r\x1b[K";
  const std::string kirjoitetut = vale.kirjoitetut(STDOUT_FILENO);
  EXPECT_EQ(kirjoitetut,
            "nimi01  nimi02  nimi03  nimi04\n"
            "nimi05  nimi06  nimi07  nimi08\n"
            "nimi09  nimi10  nimi11  nimi12\n" +
                kysymys + "nimi13  nimi14  nimi15  nimi16\n" + kLisaa + "\r\x1b[J" + kysymys +
                "nimi17  nimi18\n"
                "nimi19  nimi20\n" +
                kysymys + "nimi21  nimi22\n");
  for (const std::string& nimi : pitkat) {
    std::size_t kertaa = 0;
    for (std::size_t kohta = kirjoitetut.find(nimi); kohta != std::string::npos;
         kohta = kirjoitetut.find(nimi, kohta + 1)) {
      ++kertaa;
    }
    EXPECT_EQ(kertaa, 1U) << nimi;
  }
  EXPECT_TRUE(sivutin.koko_muuttui());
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
