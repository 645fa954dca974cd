#include "front/vihjerivit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/tuki/vale_liitanta.h"

namespace {

TEST(VihjeenRivit, SanojenValistaKahdelleRivilleEhdotusEhjana) {
  using Rivit = std::vector<std::string>;
  struct Tapaus {
    std::string teksti;
    std::size_t sarakkeet;
    Rivit odotetut;
  };
  const std::vector<Tapaus> tapaukset = {
      {"lyhyt vihje", 80, {"  lyhyt vihje"}},
      // Columns, not bytes: ä and – are one column each.
      {"ää ää ää", 10, {"  ää ää ää"}},
      {"yksi kaksi kolme", 12, {}},  // narrower than 20 is taken as 20
      {"aaaa bbbb cccc dddd eeee ffff", 20, {"  aaaa bbbb cccc", "  dddd eeee ffff"}},
      {"aaaa bbbb cccc dddd eeee ffff gggg hhhh", 20, {"  aaaa bbbb cccc", "  dddd eeee ffff…"}},
      // A word longer than the line is cut at a character.
      {std::string(30, 'x'), 20, {"  " + std::string(18, 'x'), "  " + std::string(12, 'x')}},
      // Too long for two lines: the explanation is cut, never the request
      // to type, which keeps a line of its own.
      {"yksikköä 'kilometreiksi' ei ole tietokannassa; perusmuoto 'kilometri'; kirjoita "
       "'5 kilometri m'",
       40,
       {"  yksikköä 'kilometreiksi' ei ole…", "  kirjoita '5 kilometri m'"}},
      // A suggestion longer than a line is cut, before its quote.
      {"sana 'convert' ei kuulu pyyntöön; kirjoita '1 kilometri millimetri' tai "
       "'1.000 kilometri millimetri'",
       30,
       {"  sana 'convert' ei kuulu", "  pyyntöön; kirjoita…"}},
      // A line is not broken inside a quoted request.
      {"kirjainkoolla on väliä; kirjoita '100 C F'", 40,
       {"  kirjainkoolla on väliä; kirjoita", "  '100 C F'"}},
  };
  for (const Tapaus& t : tapaukset) {
    const Rivit odotetut = t.odotetut.empty() ? Rivit{"  " + t.teksti} : t.odotetut;
    EXPECT_EQ(vihjeen_rivit(t.teksti, t.sarakkeet), odotetut) << t.teksti;
  }
}

// The usage lines at start-up are broken between words as hints are, and
// never cut, for the width of the terminal on standard error; through no
// terminal the width is 80 columns.
TEST(Rivitetty, KayttoohjeenRivitLeveyteen) {
  ValeLiitanta ei_paatetta;
  const std::string polku = "/" + std::string(60, 'a') + "/yksikot.txt";
  EXPECT_EQ(rivitetty("  käyttö: muunnos TIETOKANTA\n  esim. muunnos " + polku + "\n", ei_paatetta),
            "  käyttö: muunnos TIETOKANTA\n  esim. muunnos\n  " + polku + "\n");
  const std::string sana(100, 'b');
  EXPECT_EQ(rivitetty("  " + sana + "\n", ei_paatetta),
            "  " + sana.substr(0, 78) + "\n  " + sana.substr(78) + "\n");
  ValeLiitanta kapea;
  kapea.aseta_paate(STDERR_FILENO, termios{}, {24, 40});
  EXPECT_EQ(rivitetty("  käyttö: muunnos TIETOKANTA; ohje: man muunnos\n", kapea),
            "  käyttö: muunnos TIETOKANTA; ohje: man\n  muunnos\n");
}

}  // namespace
