// The built program, run as a child process, when its standard output cannot
// be written: the failure must be reported and the exit status must be 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

const std::string kTulostevirhe = "Virhe: tulosteen kirjoittaminen epäonnistui\n";

// syote on standard input, and standard output into a device that is always
// full, or closed.
Ajoasetukset taydelle(const std::string& syote) {
  Ajoasetukset asetukset;
  asetukset.syote = syote;
  asetukset.tulostepolku = "/dev/full";
  return asetukset;
}

Ajoasetukset suljetulle(const std::string& syote) {
  Ajoasetukset asetukset;
  asetukset.syote = syote;
  asetukset.tuloste_suljettu = true;
  return asetukset;
}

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

TEST_F(Tuloste, KirjoitusvirheIlmoitetaanLopussaJaTilaOnYksi) {
  struct Tapaus {
    std::string ohjaus;
    Ajoasetukset asetukset;
    std::string virheet;
  };
  const std::string reititon = "Virhe: tuntematon muunnos '5 km kg'\n";
  const std::vector<Tapaus> tapaukset = {
      {"> /dev/full", taydelle(""), kTulostevirhe},
      {"> /dev/full", taydelle("1 km m\n5 km kg\n"), reititon + kTulostevirhe},
      {">&-", suljetulle("1 km m\n"), kTulostevirhe},
  };
  for (const auto& t : tapaukset) {
    const Ajo ajo = aja_ohjelma(kansio, {MUUNNOS_OHJELMA, kanta}, t.asetukset);
    EXPECT_EQ(ajo.tila, 1) << t.ohjaus << " / " << t.asetukset.syote;
    EXPECT_EQ(ajo.virheet, t.virheet) << t.ohjaus << " / " << t.asetukset.syote;
  }
}

TEST_F(Tuloste, KirjoitettavaTulosteEiMuutaMitaan) {
  const Ajo ajo = aja_ohjelma(kansio, {MUUNNOS_OHJELMA, kanta}, "1 km m\n5 km kg\n");
  EXPECT_EQ(ajo.tila, 0);
  EXPECT_EQ(ajo.tuloste, "muunnos> 1000\nmuunnos> muunnos> \n");
  EXPECT_EQ(ajo.virheet, "Virhe: tuntematon muunnos '5 km kg'\n");
}

}  // namespace
