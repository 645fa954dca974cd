#include "rules/saantorivi.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "rules/saantokanta.h"

namespace {

// Items that no reading of a line gives, with the names' verdict given: the
// scanner must set every item itself on a line it accepts, since the rule
// base hands it items that nothing has set up.
Saantorivin_osat roskaa(bool nimet_yksikoita) {
  static const char kRoska[] = "roskaa";
  return {kRoska,        kRoska,        ~std::size_t{0}, ~std::size_t{0},
          std::nan("7"), std::nan("7"), nimet_yksikoita};
}

bool nimet_yksikoita(const Saantorivi& jasennys) {
  return Saantokanta::onko_yksikko(jasennys.tulos) && Saantokanta::onko_yksikko(jasennys.lahto);
}

// Each failure names the step and the byte where it was found; each success
// gives the items and where the source and the factor stand.
TEST(JasenteleSaantorivi, VirheenSyyJaKohta) {
  struct Tapaus {
    std::string rivi;
    Rivivirhe virhe;
    std::size_t kohta;
  };
  // The offset depends on the step that failed. A bad number is reported at its start, so "1e999"
  // gives 4, while an unexpected byte is reported where it stands. A line that ends too soon gives
  // its length, as "m = 5 " gives 6. White space after the source unit is reported where the unit
  // ends: in "m = 1000 * km " that is 11 + 2 = 13.
  const std::vector<Tapaus> tapaukset = {
      {"", Rivivirhe::tyhja_rivi, 0},
      {"m", Rivivirhe::odotettiin_yhtasuuruusmerkkia, 1},
      {"m 1000 * km", Rivivirhe::odotettiin_yhtasuuruusmerkkia, 2},
      {" m = 1 * km", Rivivirhe::odotettiin_yhtasuuruusmerkkia, 1},
      {"m == 1000 * km", Rivivirhe::odotettiin_lukua, 3},
      {"m =", Rivivirhe::odotettiin_lukua, 3},
      {"m = \t", Rivivirhe::odotettiin_lukua, 5},
      {"m = 1e999 * km", Rivivirhe::virheellinen_luku, 4},
      {"m = 1e * km", Rivivirhe::virheellinen_luku, 4},
      {"m = -x * km", Rivivirhe::virheellinen_luku, 4},
      {"m = 1000 km", Rivivirhe::odotettiin_kertomerkkia, 9},
      {"m = 5", Rivivirhe::odotettiin_kertomerkkia, 5},
      {"m = 5 ", Rivivirhe::odotettiin_kertomerkkia, 6},
      {"m = 0x10 * km", Rivivirhe::odotettiin_kertomerkkia, 5},
      {"m = 1000 * km * 2", Rivivirhe::odotettiin_etumerkkia, 14},
      {"m = 1000 * km ", Rivivirhe::ylimaaraista_tekstia, 13},
      {"m = 1000 * km\t\t", Rivivirhe::ylimaaraista_tekstia, 13},
      {"m = 1000 * km +", Rivivirhe::odotettiin_lukua, 15},
      {"m = 1000 * km + ", Rivivirhe::odotettiin_lukua, 16},
      {"m = 1000 * km + x", Rivivirhe::odotettiin_lukua, 16},
      {"m = 1000 * km + 1e999", Rivivirhe::virheellinen_luku, 16},
      {"m = 1000 * km + 3 x", Rivivirhe::ylimaaraista_tekstia, 17},
      {"m = 1000 * km+3x", Rivivirhe::ylimaaraista_tekstia, 15},
  };
  for (const auto& t : tapaukset) {
    const Saantorivi tulos = jasentele_saantorivi(t.rivi);
    EXPECT_EQ(tulos.virhe, t.virhe) << "'" << t.rivi << "'";
    EXPECT_EQ(tulos.virhekohta, t.kohta) << "'" << t.rivi << "'";
  }
}

// The sign before the addend is read apart from the number, which may carry its own: "- -3" gives
// -(-3) = 3. A letter after "=" selects the alias form, which takes the rest of the line whole, so
// "km * 1000" is one name there. With nothing after "*", the source offset is the length of the
// line.
TEST(JasenteleSaantorivi, HyvaksytynRivinOsat) {
  struct Tapaus {
    std::string rivi;
    std::string tulos, lahto;
    std::size_t lahtokohta, kerroinkohta;
    double kerroin, lisays;
  };
  // The grammar alone: names are judged later, so an empty or malformed
  // name still passes here.
  const std::vector<Tapaus> tapaukset = {
      {"F = 1.8 * C + 32", "F", "C", 10, 4, 1.8, 32},
      {"F=1.8*C-32", "F", "C", 6, 2, 1.8, -32},
      {"l = dm3", "l", "dm3", 4, 4, 1, 0},
      {"m = km * 1000", "m", "km * 1000", 4, 4, 1, 0},
      {"a = 2 * b - -3", "a", "b", 8, 4, 2, 3},
      {"a = -2 * b + -3", "a", "b", 9, 4, -2, -3},
      {"m\t=\t2\t*\tkm\t+\t1", "m", "km", 8, 4, 2, 1},
      {"m = 1000 *", "m", "", 10, 4, 1000, 0},
      {"= 2 * km", "", "km", 6, 2, 2, 0},
      {"m = 1000 * k\xc3\xa4", "m", "k\xc3\xa4", 11, 4, 1000, 0},
  };
  for (const auto& t : tapaukset) {
    const Saantorivi tulos = jasentele_saantorivi(t.rivi);
    // A refused line ends the test here, as its remaining fields would hold only what was read
    // before the failure.
    ASSERT_EQ(tulos.virhe, Rivivirhe::ei_virhetta) << "'" << t.rivi << "'";
    EXPECT_EQ(tulos.tulos, t.tulos) << "'" << t.rivi << "'";
    EXPECT_EQ(tulos.lahto, t.lahto) << "'" << t.rivi << "'";
    EXPECT_EQ(tulos.lahtokohta, t.lahtokohta) << "'" << t.rivi << "'";
    EXPECT_EQ(tulos.kerroinkohta, t.kerroinkohta) << "'" << t.rivi << "'";
    EXPECT_EQ(tulos.kerroin, t.kerroin) << "'" << t.rivi << "'";
    EXPECT_EQ(tulos.lisays, t.lisays) << "'" << t.rivi << "'";
  }
}

// The scanner reads the usual lines itself, with the stream's items to the
// bit; what its number reading reads otherwise than the stream it leaves to
// the stream, whose verdict then stands.
TEST(SkannaaSaantorivi, OmatRivitJaVirralleJatetyt) {
  const std::vector<std::string> omat = {
      "F = 1.8 * C + 32",
      "F=1.8*C-32",
      "l = dm3",
      "a = 2 * b - -3",
      "a = -2 * b + -3",
      "m\t=\t2\t*\tkm\t+\t1",
      "m = 1000 *",
      "= 2 * km",
      "x = .5 * y + 5.",
      "x = 1.e5 * y",
      "x = 00012.50E+02 * y",
      "x = 1.7976931348623157e308 * y",
      "m = 1000 * k\xc3\xa4",
      // The names' verdict: a final digit, a digit too many, one inside.
      "m2 = 1000000 * km2",
      "m23 = 2 * km",
      "m = 2 * km23 + 1",
      "l = dm32",
      "x2y = 2 * y",
      "x = 2 * y2z",
      "x = 2 * 3y",
      "x = ab2c",
      // Around "=" and "*": one space each side, then every way off it.
      "m = 2 * km",
      "m =  2 *  km",
      "m= 2 *km",
      "m =2* km",
      "m = \t2 * \tkm",
      "m =\v2 *\fkm",
      "m = 1 * \xc3\xa4" "b",
      "m = 2 * *",
      // Numbers of the short form and just past it, in place.
      "x = 9007199254740993 * y - 0.1",
      "x = 900719925474099.3 * y + 12345678901234567890",
      "x = -0 * y + 0.0000000000000000000001",
      "x = 1.5e-3 * y + 5.",
      "x = 0.3048 * y",
  };
  for (const std::string& rivi : omat) {
    const Saantorivi viite = jasentele_saantorivi_virrasta(rivi);
    ASSERT_EQ(viite.virhe, Rivivirhe::ei_virhetta) << "'" << rivi << "'";
    Saantorivin_osat skannattu = roskaa(!nimet_yksikoita(viite));
    ASSERT_TRUE(skannaa_saantorivi(rivi, skannattu)) << "'" << rivi << "'";
    EXPECT_EQ(skannattu.tulos, viite.tulos) << "'" << rivi << "'";
    EXPECT_EQ(skannattu.lahto, viite.lahto) << "'" << rivi << "'";
    EXPECT_EQ(skannattu.lahtokohta, viite.lahtokohta) << "'" << rivi << "'";
    EXPECT_EQ(skannattu.kerroinkohta, viite.kerroinkohta) << "'" << rivi << "'";
    EXPECT_EQ(std::memcmp(&skannattu.kerroin, &viite.kerroin, sizeof(double)), 0) << rivi;
    EXPECT_EQ(std::memcmp(&skannattu.lisays, &viite.lisays, sizeof(double)), 0) << rivi;
    EXPECT_EQ(skannattu.nimet_yksikoita, nimet_yksikoita(viite)) << "'" << rivi << "'";
  }
  struct Jatetty {
    std::string rivi;
    Rivivirhe virhe;
  };
  const std::vector<Jatetty> jatetyt = {
      {"x = +5 * y", Rivivirhe::ei_virhetta},
      {"x = 2 * y + +5", Rivivirhe::ei_virhetta},
      {"x = -inf * y", Rivivirhe::virheellinen_luku},
      {"x = 2 * y + nan", Rivivirhe::odotettiin_lukua},
      {"x = 2 * y - infinity", Rivivirhe::odotettiin_lukua},
      {"x = 1e999 * y", Rivivirhe::virheellinen_luku},
      {"x = 1e * y", Rivivirhe::virheellinen_luku},
      {"x = 2 * y + 1e+", Rivivirhe::virheellinen_luku},
      {"x = 0x10 * y", Rivivirhe::odotettiin_kertomerkkia},
      {"x = 2 * y z", Rivivirhe::odotettiin_etumerkkia},
      {"m = 2 ** km", Rivivirhe::odotettiin_etumerkkia},
      {"m = 2 * * km", Rivivirhe::odotettiin_etumerkkia},
      {"m = 2 * km // huom", Rivivirhe::odotettiin_etumerkkia},
      {"m = 2 *= km", Rivivirhe::odotettiin_etumerkkia},
      {"m = = 2 * km", Rivivirhe::odotettiin_lukua},
      {"m = 1.2.3 * km", Rivivirhe::odotettiin_kertomerkkia},
  };
  for (const auto& t : jatetyt) {
    Saantorivi skannattu;
    EXPECT_FALSE(skannaa_saantorivi(t.rivi, skannattu)) << "'" << t.rivi << "'";
    EXPECT_EQ(jasentele_saantorivi(t.rivi).virhe, t.virhe) << "'" << t.rivi << "'";
  }
  // Subnormal numbers: libstdc++'s stream takes them, libc++'s refuses them,
  // so the scanner leaves them to the stream of the library at hand.
  for (const std::string rivi : {"q = 4.9e-324 * r", "q = 2 * r + 2.2250738585072011e-308"}) {
    Saantorivi skannattu;
    EXPECT_FALSE(skannaa_saantorivi(rivi, skannattu)) << "'" << rivi << "'";
    const Saantorivi viite = jasentele_saantorivi_virrasta(rivi);
    const Saantorivi yhdistetty = jasentele_saantorivi(rivi);
    EXPECT_EQ(yhdistetty.virhe, viite.virhe) << "'" << rivi << "'";
    EXPECT_EQ(std::memcmp(&yhdistetty.kerroin, &viite.kerroin, sizeof(double)), 0) << rivi;
    EXPECT_EQ(std::memcmp(&yhdistetty.lisays, &viite.lisays, sizeof(double)), 0) << rivi;
  }
}

// The scanner judges a name eight bytes at a time where it can: every byte
// at every place of a long target, source and alias name gives the stream's
// items and onko_yksikko()'s verdict.
TEST(SkannaaSaantorivi, NimenJokainenTavuJokaisessaKohdassa) {
  for (int tavu = 1; tavu < 256; ++tavu) {
    for (std::size_t kohta = 0; kohta < 12; ++kohta) {
      std::string nimi = "abcdefghijkl";
      nimi[kohta] = static_cast<char>(tavu);
      for (const std::string& rivi :
           {nimi + " = 2 * x", "x = 2 * " + nimi + " + 1", "x = 2 * " + nimi, "x = A" + nimi}) {
        // A line feed in the name breaks the stream reading's precondition:
        // the stream reads only what the scanner accepts. The verdict set up
        // beforehand is each one in turn.
        Saantorivin_osat skannattu = roskaa(kohta % 2 == 0);
        if (!skannaa_saantorivi(rivi, skannattu)) continue;
        const Saantorivi viite = jasentele_saantorivi_virrasta(rivi);
        ASSERT_EQ(viite.virhe, Rivivirhe::ei_virhetta) << rivi;
        EXPECT_EQ(skannattu.tulos, viite.tulos) << rivi;
        EXPECT_EQ(skannattu.lahto, viite.lahto) << rivi;
        EXPECT_EQ(skannattu.nimet_yksikoita, nimet_yksikoita(viite)) << rivi;
      }
    }
  }
}

// yksikon_loppu() reads eight bytes at a time, the last eight of the text
// too, from wherever the name starts: from every place of random texts of
// 0 to 30 bytes, mostly letters, it ends where isalpha() byte by byte and
// one final '2' or '3' end the name.
TEST(YksikonLoppu, KuinIsalphaJokaisestaKohdasta) {
  std::mt19937 arpa(37);
  const char kirjoitetut[] = "azAZmq23 =*@[`{\x80\xff\x00_9";
  const std::string tavut(kirjoitetut, sizeof kirjoitetut - 1);
  for (int kierros = 0; kierros < 20000; ++kierros) {
    std::string teksti(arpa() % 31, 'x');
    for (char& merkki : teksti) {
      merkki =
          arpa() % 5 != 0 ? static_cast<char>('a' + arpa() % 26) : tavut[arpa() % tavut.size()];
    }
    for (std::size_t kohta = 0; kohta <= teksti.size(); ++kohta) {
      std::size_t odotettu = kohta;
      while (odotettu < teksti.size() &&
             std::isalpha(static_cast<unsigned char>(teksti[odotettu]))) {
        ++odotettu;
      }
      if (odotettu > kohta && odotettu < teksti.size() &&
          (teksti[odotettu] == '2' || teksti[odotettu] == '3')) {
        ++odotettu;
      }
      ASSERT_EQ(yksikon_loppu(teksti, kohta), odotettu) << teksti << " " << kohta;
    }
  }
}

// The letter test of unit names against isalpha() in the default locale, on
// every byte.
TEST(OnkoKirjain, SamaKuinIsalpha) {
  // The counter is an int so that it can reach 256 and end the loop, and so that isalpha() gets a
  // non-negative value for bytes above 127. The neighbours of the letters matter most: "[" gives
  // 0x7B - 0x61 = 26, just outside the range, and "@" gives -1, which wraps to 255.
  for (int tavu = 0; tavu < 256; ++tavu) {
    EXPECT_EQ(onko_kirjain(static_cast<char>(tavu)), std::isalpha(tavu) != 0) << tavu;
  }
}

}  // namespace
