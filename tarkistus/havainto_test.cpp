#include "tarkistus/havainto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarkistus/muotoilu.h"

namespace {

TEST(Osoitinrivi, TasattuLuettuunRiviin) {
  struct Tapaus {
    std::string rivi;
    std::size_t kohta;
    std::string odotettu;
  };
  const std::vector<Tapaus> tapaukset = {
      {"m = 1000 km", 9, "         ^"},
      {"m = 1000 km", 0, "^"},
      {"\t m =\t5", 6, "\t    \t^"},
      // Two bytes of one letter take one column.
      {"k\xc3\xa4 = 2 * x", 4, "   ^"},
      {"m =", 3, "   ^"},
      {"m =", 9, "   ^"},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(osoitinrivi(t.rivi, t.kohta), t.odotettu) << "'" << t.rivi << "' " << t.kohta;
  }
}

// The GNU column: characters from 1, a tab to the next multiple of eight
// plus one, a byte that starts no UTF-8 character as one.
TEST(Sarake, MerkkeinaJaSarkaimin) {
  struct Tapaus {
    std::string rivi;
    std::size_t kohta;
    std::size_t sarake;
  };
  const std::vector<Tapaus> tapaukset = {
      {"m = 1000 km", 0, 1},
      {"m = 1000 km", 9, 10},
      {"\tm", 1, 9},
      {"abc\tm", 4, 9},
      {"abcdefgh\tm", 9, 17},
      {" \t\tm", 3, 17},
      {"k\xc3\xa4 = 2 * x", 4, 4},
      {"k\xe4si = 2", 2, 3},
      {"m =", 9, 4},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(sarake(t.rivi, t.kohta), t.sarake) << "'" << t.rivi << "' " << t.kohta;
  }
}

// The caret stands in the column that the location line names, however
// the bytes before it decode: a byte that starts no character is one
// column and one blank, a stray continuation byte and each byte of a cut
// character too.
TEST(SarakeJaOsoitin, SamaPaikka) {
  struct Tapaus {
    std::string rivi;
    std::size_t kohta;
    std::size_t sarake;
    std::string osoitin;
  };
  const std::vector<Tapaus> tapaukset = {
      {"m\x80 = 1", 2, 3, "  ^"},
      {"k\xc3\xa4\x80 = 1", 4, 4, "   ^"},
      {"\xc3\xa4\t\xbfx = 1", 4, 10, " \t ^"},
      {"\xe4\xb8 = 1", 2, 3, "  ^"},
      {"\xe2\x82\xac\x80\x80m", 5, 4, "   ^"},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(sarake(t.rivi, t.kohta), t.sarake) << "'" << t.rivi << "' " << t.kohta;
    EXPECT_EQ(osoitinrivi(t.rivi, t.kohta), t.osoitin) << "'" << t.rivi << "' " << t.kohta;
  }
}

// One finding of a file named tiedosto, written as tapa asks.
std::string muotoile(const std::string& tiedosto, const Havainto& havainto,
                     const Tulostustapa& tapa) {
  return Havaintomuotoilija(tiedosto, tapa).muotoile(havainto);
}

const Havainto kVirhe{12, Koodi::kielioppi, "odotettiin '*'", "\tm = 1 km", 7, std::nullopt};
const Havainto kVaroitus{3, Koodi::toisto, "toistaa rivin 1 säännön", "a = 1 * b", 4, std::nullopt};
const Havainto kTiedosto{0, Koodi::crlf, "rivinvaihto on CRLF", "", 0, std::nullopt};

TEST(MuotoileHavainto, TekstiJaGcc) {
  const Tulostustapa teksti{Muoto::teksti, false, false};
  const Tulostustapa gcc{Muoto::gcc, false, false};
  EXPECT_EQ(muotoile("kanta.txt", kVirhe, teksti),
            "kanta.txt:12:15: virhe: odotettiin '*' [MT101]\n  \tm = 1 km\n  \t      ^\n");
  EXPECT_EQ(muotoile("k", kVaroitus, teksti),
            "k:3:5: varoitus: toistaa rivin 1 säännön [MT201]\n  a = 1 * b\n      ^\n");
  EXPECT_EQ(muotoile("k", kTiedosto, teksti), "k: huomautus: rivinvaihto on CRLF [MT301]\n");
  EXPECT_EQ(muotoile("kanta.txt", kVirhe, gcc), "kanta.txt:12:15: virhe: odotettiin '*' [MT101]\n");
  EXPECT_EQ(muotoile("k", kTiedosto, gcc), "k: huomautus: rivinvaihto on CRLF [MT301]\n");
}

// GCC's colours: a bold location, the severity and the code in its colour,
// a green caret.
TEST(MuotoileHavainto, Varit) {
  const Tulostustapa tapa{Muoto::teksti, true, true};
  EXPECT_EQ(muotoile("k", kVaroitus, tapa),
            "\033[1mk:3:5:\033[0m \033[1;35mvaroitus:\033[0m toistaa rivin 1 säännön "
            "\033[1;35m[MT201]\033[0m\n  a = 1 * b\n  \033[1;32m    ^\033[0m\n");
  EXPECT_EQ(muotoile("k", kVirhe, {Muoto::gcc, true, true}),
            "\033[1mk:12:15:\033[0m \033[1;31mvirhe:\033[0m odotettiin '*' "
            "\033[1;31m[MT101]\033[0m\n");
}

TEST(MuotoileHavainto, Json) {
  Havainto korjattava{5, Koodi::desimaalipilkku, "desimaalierotin on piste: '0.1'", "dm = 0,1 * m",
                      6, "dm = 0.1 * m"};
  const Tulostustapa json{Muoto::json, true, true};
  EXPECT_EQ(muotoile("k", korjattava, json),
            R"({"file":"k","line":5,"endLine":5,"column":7,"endColumn":8,"level":"error",)"
            R"("code":"MT102","message":"desimaalierotin on piste: '0.1'","fix":"dm = 0.1 * m"})");
  EXPECT_EQ(muotoile("k", kTiedosto, json),
            R"({"file":"k","line":null,"endLine":null,"column":null,"endColumn":null,)"
            R"("level":"info","code":"MT301","message":"rivinvaihto on CRLF","fix":null})");
  // A byte that is no UTF-8 cannot stand in JSON.
  const Havainto latin1{2, Koodi::yksikon_nimi, "'k\xe4si'", "k\xe4si = 2 * m", 1, std::nullopt};
  const std::string teksti = muotoile("k\xe4", latin1, json);
  EXPECT_NE(teksti.find(R"("file":"k�")"), std::string::npos) << teksti;
  EXPECT_NE(teksti.find(R"("message":"'k�si'")"), std::string::npos) << teksti;
}

// On a terminal the line is in caret notation and the caret moves with it;
// anywhere else the bytes are written as read. The column is the file's.
TEST(MuotoileHavainto, PaatteelleSirkumfleksilla) {
  const std::string rivi = "x\x1b[1m = 2 * \x7f y";
  const Tulostustapa paate{Muoto::teksti, true, false};
  EXPECT_EQ(muotoile("k", {1, Koodi::kielioppi, "v \"x\x1b[1m\"", rivi, 14, {}}, paate),
            "k:1:15: virhe: v \"x^[[1m\" [MT101]\n  x^[[1m = 2 * ^? y\n                  ^\n");
  EXPECT_EQ(muotoile("k", {2, Koodi::kielioppi, "v", rivi, 1, {}}, paate),
            "k:2:2: virhe: v [MT101]\n  x^[[1m = 2 * ^? y\n   ^\n");
  EXPECT_EQ(muotoile("k", {3, Koodi::kielioppi, "v", rivi, 14, {}}, {Muoto::teksti, false, false}),
            "k:3:15: virhe: v [MT101]\n  " + rivi + "\n                ^\n");
}

// The path is in caret notation on a terminal in each of a file's
// findings, and as given in JSON and anywhere else.
TEST(MuotoileHavainto, PolkuJokaisessaHavainnossa) {
  const Havaintomuotoilija paatteelle("k\x1b[2J", {Muoto::gcc, true, false});
  EXPECT_EQ(paatteelle.muotoile(kVaroitus),
            "k^[[2J:3:5: varoitus: toistaa rivin 1 säännön [MT201]\n");
  EXPECT_EQ(paatteelle.muotoile(kTiedosto), "k^[[2J: huomautus: rivinvaihto on CRLF [MT301]\n");
  const Havaintomuotoilija muualle("k\x1b[2J", {Muoto::gcc, false, false});
  EXPECT_EQ(muualle.muotoile(kTiedosto), "k\x1b[2J: huomautus: rivinvaihto on CRLF [MT301]\n");
  const Havaintomuotoilija json("k\x1b[2J", {Muoto::json, true, false});
  EXPECT_EQ(json.muotoile(kTiedosto).rfind(R"({"file":"k\u001b[2J",)", 0), 0u);
}

TEST(Koodit, VakavuusSadoista) {
  EXPECT_EQ(tunnus(Koodi::kielioppi), "MT101");
  EXPECT_EQ(vakavuus(Koodi::kaksi_kertomerkkia), Vakavuus::virhe);
  EXPECT_EQ(vakavuus(Koodi::reitin_ylivuoto), Vakavuus::varoitus);
  EXPECT_EQ(vakavuus(Koodi::latin1), Vakavuus::huomautus);
}

TEST(Muotoilu, SaannotLukuinaJaMaarat) {
  EXPECT_EQ(muotoile_saanto("C", "F", 1.8, 32), "F = 1.8 * C + 32");
  EXPECT_EQ(muotoile_saanto("F", "C", 0.5555555555555556, -17.77777777777778),
            "C = 0.5555555555555556 * F - 17.77777777777778");
  // A zero addend, even a negative zero, is left out; the tiny 1e-300 below is kept.
  EXPECT_EQ(muotoile_saanto("km", "m", 1e3, -0.0), "m = 1000 * km");
  EXPECT_EQ(muotoile_saanto("a", "b", -2, 1e-300), "b = -2 * a + 1e-300");
  // For reading: six digits, more where six would not tell the number from
  // the one beside it.
  EXPECT_EQ(muotoile_luettava_saanto("F", "C", 0.5555555555555556, -17.77777777777778, 0.5, -16),
            "'C = 0.555556 * F - 17.7778'");
  EXPECT_EQ(muotoile_luettava(0.25, 0.250000000001), "0.25");
  EXPECT_EQ(muotoile_luettava(0.250000000001, 0.25), "0.250000000001");
  EXPECT_EQ(muotoile_luettava(1.0000000000000002, 1), "1.0000000000000002");
  EXPECT_EQ(muotoile_luettava(1e6), "1e+06");
  // Needs a long double with a wider range than double, which cannot hold 1e-400.
  EXPECT_EQ(muotoile_pitka(1e-400L), "1e-400");
  EXPECT_EQ(muotoile_maara(1, "rivi", "riviä"), "1 rivi");
  EXPECT_EQ(muotoile_maara(0, "rivi", "riviä"), "0 riviä");
  EXPECT_EQ(muotoile_maara(21, "rivi", "riviä"), "21 riviä");
}

}  // namespace
