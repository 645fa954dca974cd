#include "tarkistus/kirjanpito.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/saantokanta.h"
#include "tests/tuki/saannot_tekstina.h"
#include "util/teksti.h"

namespace {

// Lines made of pieces of the grammar, of near misses and of raw bytes,
// and valid lines with a byte inserted or removed.
class Rivigeneraattori {
 public:
  // The output of std::mt19937 is fixed by the C++ standard for a given seed, so a failing line
  // comes back on the next run.
  explicit Rivigeneraattori(unsigned siemen) : arpa(siemen) {}

  std::string rivi() {
    // One line in four on average is an edited valid line, the rest are assembled from pieces.
    // Both builders draw raw bytes, so either can produce a line feed, and the replacement below
    // has to cover both.
    std::string rivi = arpa() % 4 == 0 ? muunneltu() : palasista();
    // Lines never hold a line feed: the loader splits at them.
    for (char& merkki : rivi) {
      if (merkki == '\n') merkki = ' ';
    }
    return rivi;
  }

 private:
  std::string palasista() {
    // Besides plain names and signs, the pieces hold the edges of the grammar and of double: names
    // with a digit in a wrong place, an exponent without digits, values that overflow or are
    // subnormal, and the largest finite double.
    static const std::vector<std::string> palat = {"a",
                                                   "b",
                                                   "km",
                                                   "m2",
                                                   "x3",
                                                   "C",
                                                   "F",
                                                   "2m",
                                                   "k\xc3\xa4",
                                                   "=",
                                                   "*",
                                                   "+",
                                                   "-",
                                                   " ",
                                                   "\t",
                                                   "\v",
                                                   "\r",
                                                   "  ",
                                                   "1",
                                                   "0",
                                                   "-0",
                                                   "2.5",
                                                   "1e3",
                                                   "1e",
                                                   "1e999",
                                                   "1e-310",
                                                   "-1e-320",
                                                   ".5",
                                                   "-3",
                                                   "0x1",
                                                   "inf",
                                                   "//",
                                                   " = ",
                                                   " * ",
                                                   "1.8",
                                                   "m4",
                                                   "1.7976931348623157e308"};
    std::string rivi;
    // From 0 to 9 pieces, so the empty line is among the cases.
    const unsigned osia = arpa() % 10;
    for (unsigned i = 0; i < osia; ++i) {
      // About one piece in six is a raw byte from the full range 0 to 255, zero included, which
      // std::string holds like any other.
      if (arpa() % 6 == 0) {
        rivi += static_cast<char>(arpa() % 256);
      } else {
        rivi += palat[arpa() % palat.size()];
      }
    }
    return rivi;
  }

  std::string muunneltu() {
    // Some of these share a pair of units in opposite directions, such as "a = 2 * b" and "b = 0.5
    // * a", so a round of several lines can repeat a pair or give its other direction.
    static const std::vector<std::string> pohjat = {
        "a = 2 * b",
        "m = 1000 * km + 3",
        "F = 1.8 * C - 32",
        "l = dm3",
        "x = -1 * y",
        "b = 0.5 * a",
        "C = 0.5555555555555556 * F - 17.77777777777778"};
    std::string rivi = pohjat[arpa() % pohjat.size()];
    // With 0 to 2 edits, about a third of these lines stay valid as they are.
    const unsigned muutoksia = arpa() % 3;
    for (unsigned i = 0; i < muutoksia; ++i) {
      // The position may equal the length: an insertion there appends, while a removal has no byte
      // to take and leaves the line unchanged.
      const std::size_t kohta = arpa() % (rivi.size() + 1);
      if (arpa() % 2 == 0) {
        rivi.insert(kohta, 1, static_cast<char>(arpa() % 256));
      } else if (kohta < rivi.size()) {
        rivi.erase(kohta, 1);
      }
    }
    return rivi;
  }

  // Each draw advances this one state, so adding or removing a draw anywhere changes the lines
  // that follow it in the run.
  std::mt19937 arpa;
};

// The rule each accepted line gave, by line number, as the test reads it.
struct Rivin {
  std::string lahto;
  std::string tulos;
  double kerroin;
  double lisays;
};

// Every stored entry has a line it came from, and that line's rule is the
// entry, given or inverted.
void tarkista_alkuperat(const Kirjanpito& kirjanpito, const std::map<std::size_t, Rivin>& rivit) {
  const Saantokanta& kanta = kirjanpito.hae_kanta();
  for (const std::string& lahto : kanta.hae_nimet_alkaen("")) {
    for (const auto& [tulos, saanto] : kanta.hae_naapurit(lahto)) {
      const auto alkupera = kirjanpito.hae_alkupera(lahto, tulos);
      // A failed ASSERT returns from this helper only, and the calling test goes on to its next
      // round. It must come before the lookup below, which reads through alkupera.
      ASSERT_TRUE(alkupera) << lahto << ">" << tulos;
      const auto rivin = rivit.find(alkupera->rivinumero);
      ASSERT_NE(rivin, rivit.end());
      const Rivin& r = rivin->second;
      Saanto odotettu(r.kerroin, r.lisays);
      // A line is stored in both directions. "F = 2 * C" gives C to F with factor 2 as written,
      // and F to C with factor 0.5 as its inverse, so an inverted entry is compared with the
      // inverse of the line's rule.
      if (alkupera->kaanteinen) odotettu = odotettu.kaanteissaanto();
      // For an inverted entry the names swap as well: the line's source is the entry's target.
      EXPECT_EQ(r.lahto, alkupera->kaanteinen ? tulos : lahto);
      EXPECT_EQ(r.tulos, alkupera->kaanteinen ? lahto : tulos);
      EXPECT_EQ(luku_tekstina(saanto.hae_kerroin()), luku_tekstina(odotettu.hae_kerroin()));
      EXPECT_EQ(luku_tekstina(saanto.hae_lisays()), luku_tekstina(odotettu.hae_lisays()));
    }
  }
}

// The checker's verdict on every line is the main program's, and after the
// same lines both rule bases hold the same rules.
TEST(Kirjanpito, TuomioJaKantaKuinPaaohjelmalla) {
  Rivigeneraattori generaattori(2024);
  std::size_t hyvaksyttyja = 0;
  std::size_t riveja = 0;
  for (int kierros = 0; kierros < 20000; ++kierros) {
    Saantokanta kanta;
    Kirjanpito kirjanpito;
    std::map<std::size_t, Rivin> rivit;
    std::size_t hylattyja = 0;
    std::size_t virheita = 0;
    const int rivimaara = 1 + kierros % 4;
    for (int n = 1; n <= rivimaara; ++n) {
      const std::string rivi = generaattori.rivi();
      const bool odotettu = kanta.jasentele_saanto(rivi);
      ASSERT_EQ(kirjanpito.kirjaa_rivi(n, rivi, rivi), odotettu) << "'" << rivi << "'";
      for (const auto& h : kirjanpito.ota_havainnot()) virheita += h.vakavuus() == Vakavuus::virhe;
      if (odotettu) {
        const Saantorivi j = jasentele_saantorivi(rivi);
        rivit[n] = {std::string(j.lahto), std::string(j.tulos), j.kerroin, j.lisays};
      }
      hyvaksyttyja += odotettu;
      hylattyja += !odotettu;
      ++riveja;
    }
    ASSERT_EQ(saannot_tekstina(kirjanpito.hae_kanta()), saannot_tekstina(kanta));
    ASSERT_EQ(virheita, hylattyja);
    ASSERT_EQ(kirjanpito.saantoja(), rivit.size());
    tarkista_alkuperat(kirjanpito, rivit);
  }
  // The generator must reach both verdicts often, or the test says little.
  EXPECT_GT(hyvaksyttyja, riveja / 10);
  EXPECT_LT(hyvaksyttyja, riveja * 9 / 10);
}

struct Odotettu {
  std::size_t rivinumero;
  Koodi koodi;
  std::string viesti;
  std::size_t kohta;
};

std::vector<Odotettu> havainnot(const std::vector<std::string>& rivit) {
  Kirjanpito kirjanpito;
  for (std::size_t i = 0; i < rivit.size(); ++i) kirjanpito.kirjaa_rivi(i + 1, rivit[i], rivit[i]);
  std::vector<Odotettu> tulos;
  for (const auto& h : kirjanpito.ota_havainnot()) {
    EXPECT_EQ(h.rivi, rivit[h.rivinumero - 1]);
    tulos.push_back({h.rivinumero, h.koodi, h.viesti, h.kohta});
  }
  return tulos;
}

void vertaa(const std::vector<Odotettu>& saadut, const std::vector<Odotettu>& odotetut,
            const char* nimi) {
  ASSERT_EQ(saadut.size(), odotetut.size()) << nimi;
  for (std::size_t i = 0; i < saadut.size(); ++i) {
    EXPECT_EQ(saadut[i].rivinumero, odotetut[i].rivinumero) << nimi;
    EXPECT_EQ(saadut[i].koodi, odotetut[i].koodi) << nimi;
    EXPECT_EQ(saadut[i].viesti, odotetut[i].viesti) << nimi;
    EXPECT_EQ(saadut[i].kohta, odotetut[i].kohta) << nimi;
  }
}

TEST(Kirjanpito, ToistotJaVastasuunnat) {
  struct Tapaus {
    const char* nimi;
    std::vector<std::string> rivit;
    std::vector<Odotettu> odotetut;
  };
  const Koodi K = Koodi::korvaus;
  const Koodi T = Koodi::toisto;
  const Koodi V = Koodi::vastasuunta;
  const std::vector<Tapaus> tapaukset = {
      {"toisto: vastasuunta pitaa ensimmaisen kaanteisen",
       {"F = 2 * C", "F = 3 * C", "F = 4 * C"},
       {{2, K, "korvaa rivin 1 säännön 'F = 2 * C'; vastasuunnaksi jää rivin 1 käänteissääntö", 4},
        {3, K, "korvaa rivin 2 säännön 'F = 3 * C'; vastasuunnaksi jää rivin 1 käänteissääntö",
         4}}},
      {"toisto kun vastasuunta annettu erikseen",
       {"m = 1000 * km", "km = 0.001 * m", "m = 1e3 * km + 1"},
       {{3, K, "korvaa rivin 1 säännön 'm = 1000 * km'; vastasuunnaksi jää rivin 2 sääntö", 4}}},
      {"sama saanto uudelleen",
       {"m = 1000 * km", "m = 1e3 * km"},
       {{2, T, "toistaa rivin 1 säännön", 4}}},
      // Six digits would show both factors as 2.20462.
      {"luvut niin tarkasti kuin ero vaatii",
       {"lb = 2.2046226 * kg", "lb = 2.2046227 * kg"},
       {{2, K,
         "korvaa rivin 1 säännön 'lb = 2.2046226 * kg'; vastasuunnaksi jää rivin 1 "
         "käänteissääntö",
         5}}},
      {"vastasuunta joka ei ole kaanteinen",
       {"F = 1.8 * C + 32", "C = 0.5 * F - 16"},
       {{2, V,
         "ei ole rivin 1 säännön 'F = 1.8 * C + 32' käänteissääntö 'C = 0.555556 * F - 17.7778', "
         "vaan korvaa sen",
         4}}},
      {"kaanteinen vastasuunta pyoristettyna hyvaksytaan",
       {"F = 1.8 * C + 32", "C = 0.555555555555556 * F - 17.7777777777778"},
       {}},
      {"yli toleranssin poikkeava vastasuunta",
       {"b = 4 * a", "a = 0.250000000001 * b"},
       {{2, V, "ei ole rivin 1 säännön 'b = 4 * a' käänteissääntö 'a = 0.25 * b', vaan korvaa sen",
         4}}},
      {"hylatty rivi ei ole aiempi saanto",
       {"F = 0 * C", "F = 2 * C"},
       {{1, Koodi::kerroin_ei_kelpaa, "kerroin on nolla", 4}}},
  };
  for (const auto& t : tapaukset) vertaa(havainnot(t.rivit), t.odotetut, t.nimi);
}

// The parser counts offsets in the trimmed line; the caret must stand under
// the same byte of the line as read, at the character that is wrong.
TEST(Kirjanpito, KohtaLuetussaRivissa) {
  Kirjanpito kirjanpito;
  EXPECT_FALSE(kirjanpito.kirjaa_rivi(7, " \t m = 1000 km\r", "m = 1000 km"));
  EXPECT_FALSE(kirjanpito.kirjaa_rivi(8, "  m = 2 * m", "m = 2 * m"));
  EXPECT_FALSE(kirjanpito.kirjaa_rivi(9, "\tx = 2 * k\xc3\xa4", "x = 2 * k\xc3\xa4"));
  EXPECT_FALSE(kirjanpito.kirjaa_rivi(10, " x2y = 2 * y", "x2y = 2 * y"));
  const std::vector<Odotettu> odotetut = {
      {7, Koodi::kielioppi, "odotettiin '*'", 12},
      {8, Koodi::sama_yksikko, "sama yksikkö 'm' molemmin puolin", 10},
      {9, Koodi::yksikon_nimi,
       "lähtöyksikön 'k\xc3\xa4' merkki '\xc3\xa4' ei ole kirjain a–z tai A–Z; tarkoititko "
       "'ka'?",
       10},
      {10, Koodi::yksikon_nimi,
       "tulosyksikkö 'x2y' ei ole yksikön nimi: kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3", 3},
  };
  std::vector<Odotettu> saadut;
  for (const auto& h : kirjanpito.ota_havainnot()) {
    saadut.push_back({h.rivinumero, h.koodi, h.viesti, h.kohta});
  }
  vertaa(saadut, odotetut, "kohdat");
}

// Of the lines that joined a pair, the last one stands; a file that gives
// one rule over and over keeps one rule.
TEST(Kirjanpito, VoimassaOlevatJaEnsimmainenSykli) {
  Kirjanpito kirjanpito;
  const std::vector<std::string> rivit = {"b = 2 * a", "c = 3 * b", "a = 0.5 * b", "b = 2 * a",
                                          "d = 1 * c", "d = 6 * a", "c = 3 * b"};
  for (std::size_t i = 0; i < rivit.size(); ++i) {
    kirjanpito.kirjaa_rivi(i + 1, rivit[i], rivit[i]);
    // Only a new pair between units already joined closes a cycle. The
    // factors span little, so the group check's first line is the cycle's.
    EXPECT_EQ(kirjanpito.ryhmien_ensimmainen(), i + 1 < 6 ? std::nullopt : std::optional(6u))
        << i + 1;
  }
  std::vector<std::size_t> numerot;
  for (const Rivisaanto* s : kirjanpito.voimassa_olevat()) {
    numerot.push_back(s->rivinumero);
    EXPECT_EQ(s->rivi(), rivit[s->rivinumero - 1]);
  }
  EXPECT_EQ(numerot, (std::vector<std::size_t>{4, 5, 6, 7}));
  EXPECT_EQ(kirjanpito.saantoja(), 7u);

  Kirjanpito toistot;
  for (std::size_t n = 1; n <= 1000; ++n) toistot.kirjaa_rivi(n, "m = 1000 * km", "m = 1000 * km");
  ASSERT_EQ(toistot.voimassa_olevat().size(), 1u);
  EXPECT_EQ(toistot.voimassa_olevat()[0]->rivinumero, 1000u);
  EXPECT_EQ(toistot.ota_havainnot().size(), 999u);
}

// Once a group's factors may span more than a double's range (the sum of
// their |log2| passes 1000), the group check may report any line after it.
TEST(Kirjanpito, RyhmienEnsimmainenLaajastaRyhmasta) {
  struct Tapaus {
    const char* nimi;
    std::vector<std::string> rivit;
    std::optional<std::size_t> odotettu;
  };
  const std::vector<Tapaus> tapaukset = {
      {"rajan alla", {"b = 1e300 * a", "c = 10 * b"}, std::nullopt},
      {"rajan yli", {"b = 1e300 * a", "c = 1e10 * b"}, 2},
      {"pienet kertoimet", {"b = 1e-300 * a", "c = 1e-10 * b"}, 2},
      {"eri ryhmat", {"b = 1e300 * a", "d = 1e10 * c"}, std::nullopt},
      {"toistettu saanto", {"b = 1e300 * a", "b = 1e300 * a", "c = 10 * b"}, std::nullopt},
      {"sykli ensin", {"b = 2 * a", "c = 3 * b", "c = 6 * a", "e = 1e300 * d", "f = 1e10 * e"}, 3},
  };
  for (const Tapaus& t : tapaukset) {
    Kirjanpito kirjanpito;
    for (std::size_t i = 0; i < t.rivit.size(); ++i) {
      kirjanpito.kirjaa_rivi(i + 1, t.rivit[i], t.rivit[i]);
    }
    EXPECT_EQ(kirjanpito.ryhmien_ensimmainen(), t.odotettu) << t.nimi;
  }
}

// A kept line is held without its unit names and put back whole: as read,
// with the white space around it, in both forms, and where the stream
// reading (not the fast path) read it.
TEST(Kirjanpito, PidettyRiviPalaaSellaisenaan) {
  const std::vector<std::string> rivit = {" \t m = 1000 * km\r", "l = dm3",   "F=1.8*C+32  ",
                                          "b = +2 * a",          "x =  2*y ", "kk = 1e-3 * k"};
  Kirjanpito kirjanpito;
  for (std::size_t i = 0; i < rivit.size(); ++i) {
    EXPECT_TRUE(kirjanpito.kirjaa_rivi(i + 1, rivit[i], karsi_valit(rivit[i]))) << rivit[i];
  }
  const std::vector<const Rivisaanto*> pidetyt = kirjanpito.voimassa_olevat();
  ASSERT_EQ(pidetyt.size(), rivit.size());
  for (const Rivisaanto* s : pidetyt) EXPECT_EQ(s->rivi(), rivit[s->rivinumero - 1]);
}

// A number word where the factor stands is told as a number the grammar
// does not accept, with the caret under it, not as a source name with a
// blank or as a missing "*"; other failures there keep their messages.
TEST(Kirjanpito, LukusanaKertoimena) {
  const std::string ei_kelpaa = "' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3";
  struct Tapaus {
    std::string rivi;
    std::string viesti;
    std::size_t kohta;
  };
  const std::vector<Tapaus> tapaukset = {
      {"x = inf * b", "luku 'inf" + ei_kelpaa, 4},
      {"x = nan*b", "luku 'nan" + ei_kelpaa, 4},
      {"x = INFINITY  * b", "luku 'INFINITY" + ei_kelpaa, 4},
      {"x = 0x10 * b", "luku '0x10" + ei_kelpaa, 4},
      {"x = 2 3 * b", "odotettiin '*'", 6},
      {"x = 1.5e3x * b", "odotettiin '*'", 9},
      {"x = inf b", "lähtöyksikön 'inf b' merkki ' ' ei ole kirjain a–z tai A–Z", 7},
  };
  for (const Tapaus& t : tapaukset) {
    Kirjanpito kirjanpito;
    EXPECT_FALSE(kirjanpito.kirjaa_rivi(1, t.rivi, t.rivi)) << t.rivi;
    const std::vector<Havainto> havainnot = kirjanpito.ota_havainnot();
    ASSERT_EQ(havainnot.size(), 1u) << t.rivi;
    EXPECT_EQ(havainnot[0].viesti, t.viesti) << t.rivi;
    EXPECT_EQ(havainnot[0].kohta, t.kohta) << t.rivi;
  }
  Kirjanpito kirjanpito;
  EXPECT_TRUE(kirjanpito.kirjaa_rivi(1, "x = inf", "x = inf"));
}

}  // namespace
