// The built program, run as a child process, when its standard output cannot
// be written: the failure must be reported and the exit status must be 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

const std::string kTulostevirhe = "Virhe: tulosteen kirjoittaminen epäonnistui\n";

// A temporary folder with a small database for the program.
class Tuloste : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kansio.kunnossa());
    kanta = kansio.kirjoita("kanta.txt", "m = 1000 * km\n");
  }

  TilapainenKansio kansio{"tuloste"};
  std::string kanta;
};

// Standard output into a device that is always full, closed, or a file that
// takes everything: only the last one is a successful run. The dialogue
// stops at the first write that fails; answers are buffered, so whether
// that is before the second request or at the end depends on how much of
// the input the standard library reads ahead, and either error output is
// right, as long as the write error ends it.
TEST_F(Tuloste, KirjoitusvirheIlmoitetaanLopussaJaTilaOnYksi) {
  struct Tapaus {
    std::string ohjaus;
    std::string syote;
    int tila;
    std::string virheet;
    std::string tuloste;              // where it is captured
    std::string virheet_kesken = "";  // if the failure is seen earlier
  };
  const std::string reititon = "Virhe: tuntematon muunnos '5 km kg'\n";
  const std::vector<Tapaus> tapaukset = {
      {"> /dev/full", "", 1, kTulostevirhe, ""},
      {"> /dev/full", "1 km m\n5 km kg\n", 1, reititon + kTulostevirhe, "", kTulostevirhe},
      {">&-", "1 km m\n", 1, kTulostevirhe, ""},
      {"> tiedosto", "1 km m\n5 km kg\n", 0, reititon, "muunnos> 1000\nmuunnos> muunnos> \n"},
  };
  for (const auto& t : tapaukset) {
    Ajoasetukset asetukset;
    asetukset.syote = t.syote;
    if (t.ohjaus == "> /dev/full") asetukset.tulostepolku = "/dev/full";
    asetukset.tuloste_suljettu = t.ohjaus == ">&-";
    const Ajo ajo = aja_ohjelma(kansio, {MUUNNOS_OHJELMA, kanta}, asetukset);
    EXPECT_EQ(ajo.tila, t.tila) << t.ohjaus << " / " << t.syote;
    if (t.virheet_kesken.empty() || ajo.virheet != t.virheet_kesken) {
      EXPECT_EQ(ajo.virheet, t.virheet) << t.ohjaus << " / " << t.syote;
    }
    EXPECT_EQ(ajo.tuloste, t.tuloste) << t.ohjaus << " / " << t.syote;
  }
}

}  // namespace
