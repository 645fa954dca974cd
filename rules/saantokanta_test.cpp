/*
 * Exercises the rule base through its public operations, from storing single rules and parsing
 * database lines to searching routes and converting values. Each test fills its own local
 * Saantokanta, so no state passes from one test to the next. Stored content is mostly compared as
 * one text listing both directions, which also exposes an inverse that was added, kept or replaced
 * unexpectedly. Numbers are compared exactly, without a tolerance, so a change in how an inverse
 * or a sum is rounded can fail a test. The route tests fix which route is taken and not merely
 * that one exists, because the route decides the answer.
 */
#include "rules/saantokanta.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/tuki/saannot_tekstina.h"

namespace {

using Reitti = std::deque<std::string>;
using Kaydyt = std::set<std::string>;

// Loads the lines in the order given, which matters: a later line replaces an earlier rule for the
// same direction. EXPECT is used because an ASSERT can only return from a void function; a refused
// line therefore fails the test, but the remaining lines are still loaded.
Saantokanta kanta_riveista(const std::vector<std::string>& rivit) {
  Saantokanta kanta;
  for (const auto& rivi : rivit) EXPECT_TRUE(kanta.jasentele_saanto(rivi)) << rivi;
  return kanta;
}

// ---------------------------------------------------------------- storing

TEST(LisaaSaanto, TallentaaSaannonJaKaanteisen) {
  Saantokanta kanta;
  EXPECT_TRUE(kanta.lisaa_saanto("C", "F", 1.8, 32));
  // The inverse of F = 1.8 * C + 32 is C = F / 1.8 - 32 / 1.8, which gives the factor
  // 0.5555555555555556 and the addend -17.77777777777778.
  EXPECT_EQ(saannot_tekstina(kanta), "C>F 1.8 32, F>C 0.5555555555555556 -17.77777777777778");
}

struct Lisays {
  std::string lahto, tulos;
  double kerroin, lisays;
};

// A computed inverse only fills an empty direction, while a given rule overwrites whatever its own
// direction holds. Storing b to a with 2 adds a to b with 0.5; storing b to a with 4 then replaces
// the 2 but finds a to b taken, so the 0.5 stays. The signs of zero are part of the expected text:
// a zero addend becomes -0 in the inverse of a positive factor and 0 in that of a negative one.
TEST(LisaaSaanto, KorvaussaannotRiippuvatJarjestyksesta) {
  struct Tapaus {
    const char* nimi;
    std::vector<Lisays> lisaykset;
    std::string odotettu;
  };
  const std::vector<Tapaus> tapaukset = {
      {"sama suunta kahdesti: vastasuunta jaa ensimmaisen kaanteiseksi",
       {{"b", "a", 2, 0}, {"b", "a", 4, 0}},
       "a>b 0.5 -0, b>a 4 0"},
      {"vastasuunta erikseen korvaa lasketun kaanteisen",
       {{"C", "F", 1.8, 32}, {"F", "C", 0.5, -16}},
       "C>F 1.8 32, F>C 0.5 -16"},
      {"negatiivinen kerroin", {{"y", "x", -2, 0}}, "x>y -0.5 0, y>x -2 0"},
      {"suurimman luvun kaanteinen tallentuu",
       {{"a", "b", std::numeric_limits<double>::max(), 0}},
       "a>b 1.7976931348623157e+308 0, b>a 5.562684646268003e-309 -0"},
      {"aareton kerroin vain omaan suuntaansa",
       {{"a", "b", std::numeric_limits<double>::infinity(), 0}},
       "a>b inf 0"},
  };
  for (const auto& t : tapaukset) {
    Saantokanta kanta;
    for (const auto& l : t.lisaykset) {
      EXPECT_TRUE(kanta.lisaa_saanto(l.lahto, l.tulos, l.kerroin, l.lisays)) << t.nimi;
    }
    EXPECT_EQ(saannot_tekstina(kanta), t.odotettu) << t.nimi;
  }
}

TEST(LisaaSaanto, HylattyEiMuutaMitaan) {
  struct Tapaus {
    std::string lahto, tulos;
    double kerroin;
  };
  // Negative zero compares equal to zero and is refused with it. The inverse of 1e-310 would be
  // 1e310, beyond the largest double of about 1.8e308, so it overflows to infinity. The last two
  // rows have usable factors and fail only because both sides name the same unit.
  const std::vector<Tapaus> tapaukset = {
      {"a", "b", 0.0},
      {"a", "b", -0.0},
      // Their inverses are not finite.
      {"a", "b", 1e-310},
      {"a", "b", -4e-324},
      {"a", "a", 2.0},
      {"m", "m", 1.0},
  };
  for (const auto& t : tapaukset) {
    Saantokanta kanta;
    // One rule is stored beforehand so that the comparison shows existing content surviving a
    // refusal, which an empty rule base could not show.
    ASSERT_TRUE(kanta.lisaa_saanto("x", "y", 3, 0));
    const std::string ennen = saannot_tekstina(kanta);
    EXPECT_FALSE(kanta.lisaa_saanto(t.lahto, t.tulos, t.kerroin, 1)) << t.kerroin;
    EXPECT_EQ(saannot_tekstina(kanta), ennen) << t.kerroin;
    EXPECT_TRUE(kanta.hae_naapurit(t.lahto).empty());
  }
  Saantokanta kanta;
  EXPECT_TRUE(kanta.lisaa_saanto("a", "b", 1e-300, 0));
  // The largest factors still accepted keep both directions.
  EXPECT_TRUE(kanta.lisaa_saanto("c", "d", 0x1.ffffffffffffbp+1023, 0));
  // The inverse of a factor this large is subnormal but not zero, and only a zero inverse is left
  // out, so the opposite direction must be present.
  EXPECT_TRUE(kanta.hae_saanto("d", "c"));
}

// What the store reports for the last rule of each sequence.
TEST(TallennaSaanto, KertooMitaTeki) {
  using H = Saantokanta::Hylkays;
  const double aareton = std::numeric_limits<double>::infinity();
  struct Tapaus {
    const char* nimi;
    std::vector<Lisays> ennen;
    Lisays lisays;
    H hylkays;
    bool korvasi, kaanteinen;
  };
  // Rows with two reasons for refusal pin the order of the tests: a to a with factor 0 reports the
  // zero factor, and a to a with -4e-324 reports the inverse, since the same unit is tested last.
  // After an infinite a to b, nothing is stored for b to a; the later rule b to a with 2 therefore
  // replaces nothing, and it adds no inverse because a to b is already taken.
  const std::vector<Tapaus> tapaukset = {
      {"uusi pari", {}, {"C", "F", 1.8, 32}, H::ei_hylatty, false, true},
      {"uusi pari tuttujen yksikoiden valille",
       {{"b", "a", 2, 0}, {"c", "a", 2, 0}},
       {"b", "c", 1, 0},
       H::ei_hylatty,
       false,
       true},
      {"sama suunta uudelleen", {{"b", "a", 2, 0}}, {"b", "a", 4, 0}, H::ei_hylatty, true, false},
      {"vastasuunta korvaa lasketun kaanteisen",
       {{"C", "F", 1.8, 32}},
       {"F", "C", 0.5, -16},
       H::ei_hylatty,
       true,
       false},
      {"aareton kerroin ilman kaanteista", {}, {"a", "b", aareton, 0}, H::ei_hylatty, false, false},
      {"vastasuunta aareton kertoimen jalkeen",
       {{"a", "b", aareton, 0}},
       {"b", "a", 2, 0},
       H::ei_hylatty,
       false,
       false},
      {"nolla", {}, {"a", "b", 0.0, 1}, H::nollakerroin, false, false},
      {"miinus nolla", {{"a", "b", 2, 0}}, {"a", "b", -0.0, 1}, H::nollakerroin, false, false},
      {"kaanteinen ei aarellinen",
       {},
       {"a", "b", 1e-310, 0},
       H::kaanteinen_ei_aarellinen,
       false,
       false},
      {"sama yksikko", {}, {"a", "a", 2, 0}, H::sama_yksikko, false, false},
      {"nolla ennen samaa yksikkoa", {}, {"a", "a", 0.0, 0}, H::nollakerroin, false, false},
      {"kaanteinen ennen samaa yksikkoa",
       {},
       {"a", "a", -4e-324, 0},
       H::kaanteinen_ei_aarellinen,
       false,
       false},
  };
  for (const auto& t : tapaukset) {
    Saantokanta kanta;
    // The earlier rules are stored with addend 0 whatever their row says. Nothing in the reported
    // result depends on an addend: refusal looks at the names and the factor, and the other two
    // flags at which directions are taken.
    for (const auto& l : t.ennen) ASSERT_TRUE(kanta.lisaa_saanto(l.lahto, l.tulos, l.kerroin, 0));
    const Lisays& l = t.lisays;
    const auto tehty =
        kanta.tallenna_saanto(l.lahto, l.tulos, l.kerroin, l.lisays, Saantokanta::Nimet::arvioidut);
    EXPECT_EQ(tehty.hylkays, t.hylkays) << t.nimi;
    EXPECT_EQ(tehty.tallennettu(), t.hylkays == H::ei_hylatty) << t.nimi;
    EXPECT_EQ(tehty.korvasi, t.korvasi) << t.nimi;
    EXPECT_EQ(tehty.kaanteinen, t.kaanteinen) << t.nimi;
  }
}

// Names to be judged are judged before the rule, the target first, and a
// refused name changes nothing; unit names are then stored as names taken as
// they are.
TEST(TallennaSaanto, ArvioitavatNimetEnsin) {
  using H = Saantokanta::Hylkays;
  struct Tapaus {
    const char* tulos;
    const char* lahto;
    double kerroin;
    H hylkays;
  };
  // The target comes first here, as it does in a database line. With 2m and 3km both names are bad
  // and the target is the one reported; with 2m and factor 0 the name is reported, because names
  // are judged before the factor.
  const std::vector<Tapaus> tapaukset = {
      {"F", "C", 1.8, H::ei_hylatty},           {"m2", "km2", 1e6, H::ei_hylatty},
      {"2m", "km", 1000, H::tulos_ei_yksikko},  {"", "km", 1000, H::tulos_ei_yksikko},
      {"m", "k m", 1000, H::lahto_ei_yksikko},  {"m", "", 1000, H::lahto_ei_yksikko},
      {"2m", "3km", 1000, H::tulos_ei_yksikko}, {"2m", "km", 0.0, H::tulos_ei_yksikko},
      {"m", "km", 0.0, H::nollakerroin},        {"m", "m", 2, H::sama_yksikko},
  };
  for (const auto& t : tapaukset) {
    Saantokanta kanta;
    const auto tehty =
        kanta.tallenna_saanto(t.lahto, t.tulos, t.kerroin, 1, Saantokanta::Nimet::arvioitavat);
    EXPECT_EQ(tehty.hylkays, t.hylkays) << t.tulos << " = " << t.lahto;
    const std::optional<Saanto> saanto = kanta.hae_saanto(t.lahto, t.tulos);
    EXPECT_EQ(saanto.has_value(), t.hylkays == H::ei_hylatty) << t.tulos << " = " << t.lahto;
    // An empty prefix lists every unit, so this list is empty exactly when the refused rule left
    // neither of its names behind as a unit.
    EXPECT_EQ(kanta.hae_nimet_alkaen("").empty(), !tehty.tallennettu()) << t.tulos;
  }
}

// Whatever is added, no rule leads to its own unit, no factor is zero, no rule
// map is empty, and every rule has its opposite direction unless the inverse
// factor would be zero.
TEST(LisaaSaanto, InvarianssitSatunnaisellaSarjalla) {
  // The fixed seed makes repeated runs of one build go through the same rules, so a failing round
  // can be run again.
  std::mt19937 arpa(12345);
  const std::vector<std::string> nimet = {"a", "b", "c", "d", "e"};
  // The factors cover each way a rule can go: zero, negative zero and 1e-310 are refused, 2 and
  // -3.5 are ordinary, the largest double has a tiny but nonzero inverse, and infinity is stored
  // without an inverse.
  const std::vector<double> kertoimet = {0.0,
                                         -0.0,
                                         2.0,
                                         -3.5,
                                         1e-310,
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::infinity()};
  for (int kierros = 0; kierros < 200; ++kierros) {
    Saantokanta kanta;
    for (int i = 0; i < 12; ++i) {
      // The result is ignored because refusals are expected here: one pair in five on average
      // names the same unit twice. Five names give only 20 directions, so twelve additions often
      // hit a direction that is already taken.
      kanta.lisaa_saanto(nimet[arpa() % nimet.size()], nimet[arpa() % nimet.size()],
                         kertoimet[arpa() % kertoimet.size()], static_cast<double>(arpa() % 5));
    }
    for (const std::string& lahto : kanta.hae_nimet_alkaen("")) {
      const auto naapurit = kanta.hae_naapurit(lahto);
      ASSERT_FALSE(naapurit.empty());
      for (const auto& [tulos, saanto] : naapurit) {
        ASSERT_NE(tulos, lahto);
        ASSERT_NE(saanto.hae_kerroin(), 0);
        const bool on_vastakkainen = kanta.hae_saanto(tulos, lahto).has_value();
        // A missing opposite direction is allowed only for an infinite factor, whose inverse would
        // be zero. A finite factor without its opposite breaks the rule that conversions work both
        // ways.
        ASSERT_TRUE(on_vastakkainen || std::isinf(saanto.hae_kerroin())) << saannot_tekstina(kanta);
      }
    }
  }
}

// ---------------------------------------------------------------- unit names

TEST(OnkoYksikko, KirjaimiaJaEhkaLoppunumero) {
  struct Tapaus {
    std::string nimi;
    bool kelpaa;
  };
  // Names are judged by form alone, so Z3 passes without being a known unit. One final 2 or 3 is
  // allowed after at least one letter: m23 has a digit too many, m2x goes on after the digit, and
  // 2 has no letter. Bytes outside ASCII are refused in whatever encoding they form a letter.
  const std::vector<Tapaus> tapaukset = {
      {"m", true},          {"km", true},     {"Fahrenheit", true}, {"m2", true},
      {"cm3", true},        {"dm3", true},    {"Z3", true},         {"", false},
      {"2m", false},        {"m4", false},    {"m23", false},       {"m2x", false},
      {"m_2", false},       {"km/h", false},  {"kg m", false},      {"2", false},
      {"m1", false},        {"m ", false},    {"\xc3\xa4", false},  {"k\xc3\xa4", false},
      {"\xe9t\xe9", false}, {"m\xb2", false},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(Saantokanta::onko_yksikko(t.nimi), t.kelpaa) << "'" << t.nimi << "'";
  }
}

// onko_yksikko() reads eight bytes at a time; isalpha() in the default
// locale, byte by byte, is what it must say. Every byte value at every
// place of names up to 24 bytes long (three words of eight and what
// follows), in a run of letters and before a final digit, and random names
// of letters with a few other bytes.
bool yksikko_isalphalla(const std::string& nimi) {
  std::size_t kirjaimia = 0;
  // The cast is needed because isalpha() is undefined for negative values other than EOF, which a
  // byte above 127 becomes where char is signed.
  while (kirjaimia < nimi.size() && std::isalpha(static_cast<unsigned char>(nimi[kirjaimia]))) {
    ++kirjaimia;
  }
  if (kirjaimia == 0) return false;
  if (kirjaimia == nimi.size()) return true;
  // Exactly one character may follow the letters: for m2 one letter is counted and 1 + 1 equals
  // the length 2, while for m23 the sum is 2 against a length of 3.
  return kirjaimia + 1 == nimi.size() && (nimi.back() == '2' || nimi.back() == '3');
}

TEST(OnkoYksikko, KuinIsalphaTavuittain) {
  for (std::size_t pituus = 1; pituus <= 24; ++pituus) {
    for (const char loppu : {'a', '2'}) {
      for (std::size_t kohta = 0; kohta < pituus; ++kohta) {
        for (int tavu = 0; tavu < 256; ++tavu) {
          std::string nimi(pituus, 'k');
          nimi.back() = loppu;
          // Written after the final character, so that at the last place the tried byte replaces
          // it and the end of the name also gets every value. The loops make 300 * 2 * 256 =
          // 153600 names, 300 being the sum of the lengths 1 to 24.
          nimi[kohta] = static_cast<char>(tavu);
          ASSERT_EQ(Saantokanta::onko_yksikko(nimi), yksikko_isalphalla(nimi))
              << pituus << " " << kohta << " " << tavu;
        }
      }
    }
  }
  std::mt19937 arpa(31);
  const char kirjoitetut[] = "azAZmq23@[`{\x80\xff\x00 _9";
  // The length is given explicitly because the array holds a zero byte in the middle, where a
  // construction from the pointer alone would stop. The 1 taken off is the terminating zero.
  const std::string tavut(kirjoitetut, sizeof kirjoitetut - 1);
  for (int kierros = 0; kierros < 100000; ++kierros) {
    std::string nimi(1 + arpa() % 20, 'x');
    // Three characters in four are on average plain lowercase letters, which leaves long runs of
    // letters broken by a byte from the list. Uniformly random bytes would nearly always fail at
    // the first few places.
    for (char& merkki : nimi) {
      merkki =
          arpa() % 4 != 0 ? static_cast<char>('a' + arpa() % 26) : tavut[arpa() % tavut.size()];
    }
    ASSERT_EQ(Saantokanta::onko_yksikko(nimi), yksikko_isalphalla(nimi)) << nimi;
  }
}

// ---------------------------------------------------------------- rule lines

TEST(JasenteleSaanto, RivitJaTallentuvatSaannot) {
  struct Tapaus {
    std::string rivi;
    bool kelpaa;
    std::string saannot;
  };
  // A line T = k * S + a is stored as the rule from S to T, so the left side is the target. For a
  // = 2 * b - 3 that is b to a with 2 and -3, and its inverse is a to b with 0.5 and 1.5. Tabs and
  // missing spaces between the parts are accepted, but a space before or after the line is not,
  // since lines are expected trimmed. The alias form takes no addend.
  const std::vector<Tapaus> tapaukset = {
      {"F = 1.8 * C + 32", true, "C>F 1.8 32, F>C 0.5555555555555556 -17.77777777777778"},
      {"F=1.8*C+32", true, "C>F 1.8 32, F>C 0.5555555555555556 -17.77777777777778"},
      {"m = 1000 * km", true, "km>m 1000 0, m>km 0.001 -0"},
      {"m = 1e3 * km", true, "km>m 1000 0, m>km 0.001 -0"},
      {"m2 = 1000000 * km2", true, "km2>m2 1e+06 0, m2>km2 1e-06 -0"},
      {"l = dm3", true, "dm3>l 1 0, l>dm3 1 -0"},
      {"K = 1 * C + 273.15", true, "C>K 1 273.15, K>C 1 -273.15"},
      {"a = 2 * b - 3", true, "a>b 0.5 1.5, b>a 2 -3"},
      {"a = 2 * b+5", true, "a>b 0.5 -2.5, b>a 2 5"},
      {"x = -1 * y", true, "x>y -1 0, y>x -1 0"},
      {"a = 2 * b + -3", true, "a>b 0.5 1.5, b>a 2 -3"},
      {"a = 2 * b - -3", true, "a>b 0.5 -1.5, b>a 2 3"},
      {"m = +2 * km", true, "km>m 2 0, m>km 0.5 -0"},
      {"m\t=\t1000\t*\tkm\t+\t1", true, "km>m 1000 1, m>km 0.001 -0.001"},
      {"m = 1000 km", false, ""},
      {"m = km * 1000", false, ""},
      {"m 1000 * km", false, ""},
      {"m == 1000 * km", false, ""},
      {"m = 1000 * km +", false, ""},
      {"m = 1000 * km + x", false, ""},
      {"m = 1000 * km + 3 x", false, ""},
      {"m = 1000 * km * 2", false, ""},
      {"m = 0 * km", false, ""},
      {"m = 2 * m", false, ""},
      {"2m = 3 * km", false, ""},
      {"= 2 * km", false, ""},
      {"m = 1000 *", false, ""},
      {"", false, ""},
      {"m", false, ""},
      {"m =", false, ""},
      {"m = 5", false, ""},
      {" m = 1000 * km", false, ""},
      {"l = dm3 ", false, ""},
      {"m = 1000 * km ", false, ""},
      {"K = 1 * C + 273.15 ", false, ""},
      {"l = dm3 + 1", false, ""},
      {"a = 1e-310 * b", false, ""},
      {"y = 1.7976931348623157e308 * x", true,
       "x>y 1.7976931348623157e+308 0, y>x 5.562684646268003e-309 -0"},
      {"m = 1000 * k\xc3\xa4", false, ""},
  };
  for (const auto& t : tapaukset) {
    // A fresh rule base for each line, so the text shows that line's rules alone and an empty text
    // means a refused line stored nothing.
    Saantokanta kanta;
    EXPECT_EQ(kanta.jasentele_saanto(t.rivi), t.kelpaa) << "'" << t.rivi << "'";
    EXPECT_EQ(saannot_tekstina(kanta), t.saannot) << "'" << t.rivi << "'";
  }
}

TEST(JasenteleSaanto, HylattyRiviEiMuutaKantaa) {
  Saantokanta kanta = kanta_riveista({"m = 1000 * km"});
  // The first line is well formed and is refused for its zero factor; the second is malformed only
  // at its very end, after a complete rule that would have brought in the new unit mm. Neither may
  // leave a trace.
  EXPECT_FALSE(kanta.jasentele_saanto("km = 0 * m"));
  EXPECT_FALSE(kanta.jasentele_saanto("mm = 1000 * m x"));
  EXPECT_EQ(saannot_tekstina(kanta), "km>m 1000 0, m>km 0.001 -0");
}

TEST(JasenteleSaanto, ToistoJaVastasuuntaKuinSuoraLisays) {
  // The second line replaces b to a with 4 but leaves a to b at 0.5, the inverse of the first
  // line. The third replaces that 0.5 with 3 and leaves the 4 alone, so the two directions end up
  // as given and not as inverses of each other.
  Saantokanta kanta = kanta_riveista({"a = 2 * b", "a = 4 * b", "b = 3 * a"});
  EXPECT_EQ(saannot_tekstina(kanta), "a>b 3 0, b>a 4 0");
}

// ---------------------------------------------------------------- reading

bool samat(const std::optional<Saanto>& a, const std::optional<Saanto>& b) {
  // If either side is empty, the two are the same only when both are. This must come first, since
  // the next line dereferences them.
  if (!a || !b) return !a && !b;
  // Exact comparison, except that 0 and -0 count as equal, so the sign of a zero addend in an
  // inverse goes unnoticed here, unlike in the text form.
  return a->hae_kerroin() == b->hae_kerroin() && a->hae_lisays() == b->hae_lisays();
}

TEST(Lukeminen, NaapuritJaSaantoKahdenValilla) {
  const Saantokanta kanta = kanta_riveista({"b = 2 * a + 1", "c = 4 * b", "Z = 3 * b"});
  const auto naapurit = kanta.hae_naapurit("b");
  ASSERT_EQ(naapurit.size(), 3u);
  // Byte order: "Z" before "a".
  EXPECT_EQ(naapurit[0].first, "Z");
  EXPECT_EQ(naapurit[1].first, "a");
  EXPECT_EQ(naapurit[2].first, "c");
  EXPECT_TRUE(samat(naapurit[1].second, Saanto(2, 1).kaanteissaanto()));
  EXPECT_TRUE(kanta.hae_naapurit("q").empty());
  EXPECT_TRUE(kanta.hae_naapurit("").empty());
  EXPECT_TRUE(samat(kanta.hae_saanto("a", "b"), Saanto(2, 1)));
  EXPECT_TRUE(samat(kanta.hae_saanto("c", "b"), Saanto(4, 0).kaanteissaanto()));
  // Only a directly stored rule is returned: a and c are joined through b, but there is no rule
  // between them.
  EXPECT_TRUE(samat(kanta.hae_saanto("a", "c"), std::nullopt));
  EXPECT_TRUE(samat(kanta.hae_saanto("q", "b"), std::nullopt));
  EXPECT_TRUE(samat(kanta.hae_saanto("b", "b"), std::nullopt));
  // A unit is in the rule base exactly when it has rules; a prefix of a name
  // is not a name.
  for (const char* nimi : {"a", "b", "c", "Z"}) EXPECT_TRUE(kanta.onko_kannassa(nimi)) << nimi;
  for (const char* nimi : {"", "q", "z", "bb"}) EXPECT_FALSE(kanta.onko_kannassa(nimi)) << nimi;
}

// The route is the one muunna() applies, step by step.
TEST(Lukeminen, ReittiAskelittain) {
  const Saantokanta kanta = kanta_riveista({"b = 2 * a + 1", "c = 4 * b", "y = 2 * x"});
  const auto reitti = kanta.hae_reitti("a", "c");
  // An ASSERT, because the lines below dereference the optional and index its steps; going on
  // without a value would be undefined.
  ASSERT_TRUE(reitti);
  ASSERT_EQ(reitti->size(), 2u);
  EXPECT_EQ((*reitti)[0].lahto, "a");
  EXPECT_EQ((*reitti)[0].tulos, "b");
  EXPECT_TRUE(samat((*reitti)[0].saanto, Saanto(2, 1)));
  EXPECT_EQ((*reitti)[1].lahto, "b");
  EXPECT_EQ((*reitti)[1].tulos, "c");
  EXPECT_TRUE(samat((*reitti)[1].saanto, Saanto(4, 0)));
  const auto itseensa = kanta.hae_reitti("a", "a");
  ASSERT_TRUE(itseensa);
  EXPECT_TRUE(itseensa->empty());
  EXPECT_FALSE(kanta.hae_reitti("a", "x"));
  // A unit without rules has no route even to itself, while the unit a above, which has rules,
  // gets a route of no steps.
  EXPECT_FALSE(kanta.hae_reitti("q", "q"));
}

// ---------------------------------------------------------------- route search

struct Haku {
  bool loytyi;
  Reitti reitti;
  Kaydyt kaydyt;
};

// Starts the search as etsi_reitti() requires, with the source unit both on the route and among
// the visited units. After a failed search the route must again hold the source alone.
Haku hae(const Saantokanta& kanta, const std::string& lahto, const std::string& tulos) {
  Haku haku{false, {lahto}, {lahto}};
  haku.loytyi = kanta.etsi_reitti(tulos, haku.kaydyt, haku.reitti);
  return haku;
}

TEST(EtsiReitti, SyvyysEnsinNimijarjestyksessa) {
  struct Tapaus {
    const char* nimi;
    std::vector<std::string> rivit;
    std::string lahto, tulos;
    Haku odotettu;
  };
  // The search takes the first route in name order and not the shortest: from a to c it goes
  // through b although a direct rule exists, while from c to a the direct step comes first. In the
  // dead-end row d and e are tried before z; they leave the route again but stay visited, so they
  // are never entered twice. A source without rules fails even as its own target, because its
  // rules are looked up before the names are compared.
  const std::vector<Tapaus> tapaukset = {
      {"b ennen c:ta",
       {"b = 2 * a", "c = 2 * b", "c = 3 * a"},
       "a",
       "c",
       {true, {"a", "b", "c"}, {"a", "b", "c"}}},
      {"a ennen b:ta",
       {"b = 2 * a", "c = 2 * b", "c = 3 * a"},
       "c",
       "a",
       {true, {"c", "a"}, {"c", "a"}}},
      {"umpikuja jaa merkityksi",
       {"d = 2 * a", "e = 2 * d", "z = 2 * a"},
       "a",
       "z",
       {true, {"a", "z"}, {"a", "d", "e", "z"}}},
      {"kehassa kukin kerran",
       {"b = 2 * a", "c = 2 * b", "a = 2 * c"},
       "a",
       "c",
       {true, {"a", "b", "c"}, {"a", "b", "c"}}},
      {"lahto on tulos", {"b = 2 * a"}, "a", "a", {true, {"a"}, {"a"}}},
      {"lahto ilman saantoja on tulos", {"b = 2 * a"}, "q", "q", {false, {"q"}, {"q"}}},
      {"lahto ilman saantoja", {"b = 2 * a"}, "q", "a", {false, {"q"}, {"q"}}},
      {"eri ryhmat",
       {"b = 2 * a", "c = 2 * b", "y = 2 * x"},
       "a",
       "x",
       {false, {"a"}, {"a", "b", "c"}}},
      {"tuntematon tulos", {"b = 2 * a"}, "a", "q", {false, {"a"}, {"a", "b"}}},
      {"tavujarjestys: m2 ennen mm:aa",
       {"m2 = 2 * x", "mm = 2 * x", "t = 2 * mm", "t = 2 * m2"},
       "x",
       "t",
       {true, {"x", "m2", "t"}, {"x", "m2", "t"}}},
      {"tavujarjestys: iso kirjain ensin",
       {"a = 2 * x", "Z = 2 * x", "t = 2 * a", "t = 2 * Z"},
       "x",
       "t",
       {true, {"x", "Z", "t"}, {"x", "Z", "t"}}},
  };
  for (const auto& t : tapaukset) {
    const Saantokanta kanta = kanta_riveista(t.rivit);
    const Haku haku = hae(kanta, t.lahto, t.tulos);
    EXPECT_EQ(haku.loytyi, t.odotettu.loytyi) << t.nimi;
    EXPECT_EQ(haku.reitti, t.odotettu.reitti) << t.nimi;
    EXPECT_EQ(haku.kaydyt, t.odotettu.kaydyt) << t.nimi;
  }
}

// Neighbours named L, Pa, km, m, m2 and mm are tried in that order: of any
// two, both leading to the target, the search and the conversion go through
// the one that comes first, whichever line gave it first.
TEST(EtsiReitti, NaapuritTavujarjestyksessa) {
  const std::vector<std::string> jarjestys = {"L", "Pa", "km", "m", "m2", "mm"};
  for (std::size_t i = 0; i + 1 < jarjestys.size(); ++i) {
    const std::string& eka = jarjestys[i];
    const std::string& toka = jarjestys[i + 1];
    for (const bool eka_ensin : {true, false}) {
      std::vector<std::string> rivit = {eka + " = 2 * x", toka + " = 3 * x"};
      if (!eka_ensin) std::swap(rivit[0], rivit[1]);
      // The steps to t have factor 1, so the converted value tells which neighbour was used: 1
      // becomes 2 through the first and 3 through the second.
      rivit.push_back("t = 1 * " + eka);
      rivit.push_back("t = 1 * " + toka);
      const Saantokanta kanta = kanta_riveista(rivit);
      const Haku haku = hae(kanta, "x", "t");
      EXPECT_EQ(haku.reitti, (Reitti{"x", eka, "t"})) << eka << " " << toka;
      EXPECT_EQ(kanta.muunna("x", "t", 1), 2) << eka << " " << toka;
    }
  }
}

// A chain of 100000 units, which a search recursing once per unit could not be relied on to
// survive. Each step has factor 1 and addend 1, so 0 becomes 99999 at the far end and 99999
// becomes 0 on the way back, all whole numbers that a double holds exactly.
TEST(EtsiReitti, PitkaKetjuEiKaadaPinoa) {
  const int maara = 100000;
  Saantokanta kanta;
  for (int i = 1; i < maara; ++i) {
    ASSERT_TRUE(kanta.lisaa_saanto("u" + std::to_string(i - 1), "u" + std::to_string(i), 1, 1));
  }
  const std::string viimeinen = "u" + std::to_string(maara - 1);
  const Haku haku = hae(kanta, "u0", viimeinen);
  ASSERT_TRUE(haku.loytyi);
  EXPECT_EQ(haku.reitti.size(), static_cast<std::size_t>(maara));
  // The search of the conversion, which is not etsi_reitti(), too.
  EXPECT_EQ(kanta.muunna("u0", viimeinen, 0), maara - 1);
  EXPECT_EQ(kanta.muunna(viimeinen, "u0", maara - 1), 0);
  EXPECT_EQ(kanta.saavutettavat(viimeinen).size(), static_cast<std::size_t>(maara - 1));
}

// The suite name ends in DeathTest so that GoogleTest runs it before the other suites. The test
// relies on assert() being active: with NDEBUG defined the check disappears and the search would
// read the back of an empty route.
TEST(EtsiReittiDeathTest, TyhjatSailiotPysayttavat) {
  const Saantokanta kanta = kanta_riveista({"b = 2 * a"});
  Kaydyt kaydyt;
  Reitti reitti;
  // The second argument is a regular expression matched against the error output, hence the
  // escaped parentheses. It repeats the text of the condition in etsi_reitti(), so rewording that
  // assertion means changing it here too.
  EXPECT_DEATH(kanta.etsi_reitti("a", kaydyt, reitti),
               "!kaydyt_yksikot.empty\\(\\) && !reitti.empty\\(\\)");
}

// ---------------------------------------------------------------- conversion

TEST(Muunna, ArvoKulkeeReitinSaannoilla) {
  struct Tapaus {
    const char* nimi;
    std::vector<std::string> rivit;
    std::string lahto, tulos;
    double arvo, odotettu;
  };
  // In the first row 5 becomes 2 * 5 + 1 = 11 and then 4 * 11 = 44. In the third, a reaches c
  // through b, which gives 3 * 1 = 3 where the direct rule would give 2; back from c the direct
  // rule comes first by name, and 2 becomes 1.
  const std::vector<Tapaus> tapaukset = {
      {"kaksi askelta", {"b = 2 * a + 1", "c = 4 * b"}, "a", "c", 5, 44},
      {"kaksi askelta takaisin", {"b = 2 * a + 1", "c = 4 * b"}, "c", "a", 44, 5},
      {"reitti ratkaisee", {"b = 3 * a", "c = 1 * b", "c = 2 * a"}, "a", "c", 1, 3},
      {"suora saanto", {"b = 3 * a", "c = 1 * b", "c = 2 * a"}, "c", "a", 2, 1},
      {"lampotila", {"F = 1.8 * C + 32"}, "C", "F", 100, 212},
      {"lampotila takaisin", {"F = 1.8 * C + 32"}, "F", "C", -40, -40},
      {"sama yksikko", {"F = 1.8 * C + 32"}, "C", "C", 0.1, 0.1},
  };
  for (const auto& t : tapaukset) {
    const Saantokanta kanta = kanta_riveista(t.rivit);
    EXPECT_EQ(kanta.muunna(t.lahto, t.tulos, t.arvo), t.odotettu) << t.nimi;
  }
  const Saantokanta kanta = kanta_riveista({"b = 2 * a"});
  // Converting a unit to itself applies no rule, so even the sign of zero must survive. It is
  // tested with signbit() because -0.0 compares equal to 0.0.
  EXPECT_TRUE(std::signbit(kanta.muunna("a", "a", -0.0)));
}

TEST(Muunna, IlmanReittiaPoikkeus) {
  struct Tapaus {
    std::string lahto, tulos;
  };
  const Saantokanta kanta = kanta_riveista({"b = 2 * a", "y = 2 * x"});
  // The ways to have no route: an unknown unit to itself, an unknown source, an unknown target,
  // and two known units in groups that no rule joins.
  const std::vector<Tapaus> tapaukset = {{"q", "q"}, {"q", "a"}, {"a", "q"}, {"a", "x"}};
  for (const auto& t : tapaukset) {
    try {
      kanta.muunna(t.lahto, t.tulos, 1);
      ADD_FAILURE() << t.lahto << " " << t.tulos << ": ei poikkeusta";
    } catch (const Saantokanta::EEiReittia& virhe) {
      // The exception holds its names as strings of its own, so a copy of it must still give both.
      const Saantokanta::EEiReittia kopio = virhe;
      EXPECT_EQ(kopio.hae_lahtoyksikko(), t.lahto);
      EXPECT_EQ(kopio.hae_tulosyksikko(), t.tulos);
    }
  }
}

// The units saavutettavat() lists are exactly those muunna() reaches.
TEST(Saavutettavat, SamatKuinMuunnaSaavuttaa) {
  const Saantokanta kanta =
      kanta_riveista({"b = 2 * a", "c = 1 * b + 1", "y = 2 * x", "z = 3 * y", "d = 4 * c"});
  // Listed in byte order, so the expected units collected below come out in the order that
  // saavutettavat() sorts its result into. The unit q is in no rule and must reach nothing.
  const std::vector<std::string> nimet = {"a", "b", "c", "d", "x", "y", "z", "q"};
  for (const auto& lahto : nimet) {
    std::vector<std::string> odotetut;
    for (const auto& tulos : nimet) {
      // The source is left out because saavutettavat() never lists it, although muunna() does
      // convert a unit with rules to itself.
      if (tulos == lahto) continue;
      try {
        kanta.muunna(lahto, tulos, 1);
        odotetut.push_back(tulos);
      } catch (const Saantokanta::EEiReittia&) {
      }
    }
    EXPECT_EQ(kanta.saavutettavat(lahto), odotetut) << lahto;
  }
  // A written-out answer besides the comparison, which would still pass if both operations missed
  // the same unit.
  EXPECT_EQ(kanta.saavutettavat("a"), (std::vector<std::string>{"b", "c", "d"}));
}

}  // namespace
