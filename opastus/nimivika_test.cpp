#include "opastus/nimivika.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(SelitaNimi, KohtaJaSyy) {
  struct Tapaus {
    Nimenrooli rooli;
    std::string nimi;
    std::size_t kohta;
    std::string viesti;
  };
  const std::string saanto = " ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3";
  const std::vector<Tapaus> tapaukset = {
      {Nimenrooli::tulos, "2m", 0, "tulosyksikkö '2m'" + saanto},
      {Nimenrooli::lahto, "m4", 1, "lähtöyksikkö 'm4'" + saanto},
      {Nimenrooli::lahto, "m23", 2, "lähtöyksikkö 'm23'" + saanto},
      {Nimenrooli::pyynto, "m2x", 2, "'m2x'" + saanto},
      // A sign does not belong in a name, an ASCII one or a typeset one.
      {Nimenrooli::tulos, "km/h", 2, "tulosyksikön 'km/h' merkki '/' ei kuulu nimeen"},
      {Nimenrooli::pyynto, "k_m", 1, "yksikön 'k_m' merkki '_' ei kuulu nimeen"},
      {Nimenrooli::pyynto, "m\xc2\xb2", 1, "yksikön 'm\xc2\xb2' merkki '\xc2\xb2' ei kuulu nimeen"},
      {Nimenrooli::pyynto, "\xe2\x84\x83", 0,
       "yksikön '\xe2\x84\x83' merkki '\xe2\x84\x83' ei kuulu nimeen"},
      // An abbreviation's Finnish ending is named whole.
      {Nimenrooli::pyynto, "km:\xc3\xa4", 2, "yksikön 'km:\xc3\xa4' pääte ':\xc3\xa4' ei kuulu nimeen"},
      {Nimenrooli::lahto, ":m", 0, "lähtöyksikön ':m' merkki ':' ei kuulu nimeen"},
      // A blank is no sign, and is named as a character.
      {Nimenrooli::lahto, "km x", 2, "lähtöyksikön 'km x' merkki ' ' ei ole kirjain a–z tai A–Z"},
      // The whole character is named, and the name without ä, ö, å is
      // suggested where it is a unit name.
      {Nimenrooli::pyynto, "\xc3\x84yri\xc3\xa4", 0,
       "yksikön '\xc3\x84yri\xc3\xa4' merkki '\xc3\x84' ei ole kirjain a–z tai A–Z; tarkoititko "
       "'Ayria'?"},
      {Nimenrooli::tulos, "\xc2\xb5m", 0,
       "tulosyksikön '\xc2\xb5m' merkki '\xc2\xb5' ei kuulu nimeen"},
      {Nimenrooli::tulos, "k\xc3\xa4_m", 1,
       "tulosyksikön 'k\xc3\xa4_m' merkki '\xc3\xa4' ei ole kirjain a–z tai A–Z"},
      // A character that shows as nothing or a blank is named by its code
      // point: a byte-order mark, a no-break space, a zero-width space.
      {Nimenrooli::tulos, "\xef\xbb\xbfkm", 0,
       "tulosyksikön '\xef\xbb\xbfkm' merkki U+FEFF ei ole kirjain a–z tai A–Z"},
      {Nimenrooli::lahto, "k\xc2\xa0m", 1,
       "lähtöyksikön 'k\xc2\xa0m' merkki U+00A0 ei ole kirjain a–z tai A–Z"},
      {Nimenrooli::pyynto, "k\xe2\x80\x8bm", 1,
       "yksikön 'k\xe2\x80\x8bm' merkki U+200B ei ole kirjain a–z tai A–Z"},
      // A byte that begins no UTF-8 character, such as ä in Latin-1.
      {Nimenrooli::lahto, "k\xe4m", 1,
       "lähtöyksikön 'k\xe4m' tavu 0xE4 ei ole kirjain a–z tai A–Z"},
      {Nimenrooli::lahto, "m\xe2\x82", 1,
       "lähtöyksikön 'm\xe2\x82' tavu 0xE2 ei ole kirjain a–z tai A–Z"},
  };
  for (const auto& t : tapaukset) {
    const Nimivika vika = selita_nimi(t.rooli, t.nimi);
    EXPECT_EQ(vika.kohta, t.kohta) << t.nimi;
    EXPECT_EQ(vika.viesti, t.viesti) << t.nimi;
  }
}

// A unit name has no fault to explain, and an empty one is missing. Each is
// a view into a longer line, whose next byte a read past the view would take
// for the name's fault.
TEST(SelitaNimi, YksikonNimiHylataanTyhjaPuuttuu) {
  const std::string rivi = "km2/h";
  for (const std::string_view nimi :
       {std::string_view(rivi).substr(0, 2), std::string_view(rivi).substr(0, 3)}) {
    EXPECT_THROW(selita_nimi(Nimenrooli::lahto, nimi), std::invalid_argument) << nimi;
  }
  const std::string_view tyhja = std::string_view(rivi).substr(3, 0);
  EXPECT_EQ(selita_nimi(Nimenrooli::lahto, tyhja).viesti, "lähtöyksikkö puuttuu");
  EXPECT_EQ(selita_nimi(Nimenrooli::tulos, tyhja).viesti, "tulosyksikkö puuttuu");
  EXPECT_EQ(selita_nimi(Nimenrooli::pyynto, tyhja).viesti, "yksikön nimi on tyhjä");
  EXPECT_EQ(selita_nimi(Nimenrooli::pyynto, tyhja).kohta, 0u);
}

// On the command line the suggestion is a unit of the database: the nearest
// to the name with a and o for ä, ö and å, a third of its length away at
// most, letter case aside.
TEST(SelitaNimi, EhdotusTietokannanYksikoista) {
  Saantokanta kanta;
  for (const char* rivi : {"m = 1.78 * syli", "syli = 3 * kyynara", "m = 0.01 * a"}) {
    ASSERT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
  }
  const std::string vika = " ei ole kirjain a–z tai A–Z";
  struct Tapaus {
    std::string nimi, viesti;
  };
  const std::vector<Tapaus> tapaukset = {
      {"syl\xc3\xa4", "yksikön 'syl\xc3\xa4' merkki '\xc3\xa4'" + vika + "; tarkoititko 'syli'?"},
      {"KYYN\xc3\x84R\xc3\x84",
       "yksikön 'KYYN\xc3\x84R\xc3\x84' merkki '\xc3\x84'" + vika + "; tarkoititko 'kyynara'?"},
      // 'ka' is not in the database, and 'a' is too far from a name this short.
      {"k\xc3\xa4", "yksikön 'k\xc3\xa4' merkki '\xc3\xa4'" + vika},
      {"m/s", "yksikön 'm/s' merkki '/' ei kuulu nimeen"},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(selita_nimi(Nimenrooli::pyynto, t.nimi, &kanta).viesti, t.viesti) << t.nimi;
  }
}

}  // namespace
