/*
 * Runs both forms of kysy() on the real std::cin and std::cout, redirected to string streams by
 * the fixture. Each test first calls aseta_syote(), then checks the answers, the stream flags and
 * the exact prompts written.
 */
#include "util/konsoli.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "tests/tuki/virran_ohjaus.h"

namespace {

// Points std::cin and std::cout at string streams for one test.
class Konsoli : public ::testing::Test {
 protected:
  void aseta_syote(const std::string& teksti) {
    syote.str(teksti);
    // std::cin is shared by the tests, so an end of input reached in one would otherwise make the
    // next one's reads fail.
    std::cin.clear();
  }
  std::istringstream syote;
  std::ostringstream tuloste;
  // After the streams they point at, so that they go first.
  const VirranOhjaus cin_ohjaus{std::cin, syote.rdbuf()};
  const VirranOhjaus cout_ohjaus{std::cout, tuloste.rdbuf()};
};

TEST_F(Konsoli, KehoteIlmanRivinvaihtoaJaRiviIlmanLF) {
  aseta_syote("100 C F\n\nx\r\nviimeinen");
  std::string vastaus = "alku";
  EXPECT_TRUE(kysy("muunnos> ", vastaus).good());
  EXPECT_EQ(vastaus, "100 C F");
  EXPECT_TRUE(kysy("muunnos> ", vastaus).good());
  EXPECT_EQ(vastaus, "");
  EXPECT_TRUE(kysy("muunnos> ", vastaus).good());
  EXPECT_EQ(vastaus, "x\r");

  // The last line has no line feed: reaching the end sets eof, but fail stays clear because
  // characters were read.
  std::istream& virta = kysy("muunnos> ", vastaus);
  EXPECT_TRUE(virta.eof());
  EXPECT_FALSE(virta.fail());
  EXPECT_EQ(vastaus, "viimeinen");

  // The stream is already at its end, so getline() gives up before it clears vastaus.
  EXPECT_TRUE(kysy("muunnos> ", vastaus).fail());
  EXPECT_EQ(vastaus, "viimeinen");
  EXPECT_EQ(tuloste.str(), "muunnos> muunnos> muunnos> muunnos> muunnos> ");
}

TEST_F(Konsoli, TyhjaSyote) {
  aseta_syote("");
  std::string vastaus = "ennallaan";
  // Here the stream is still good when the read begins, so vastaus is cleared before the end is
  // found.
  std::istream& virta = kysy("> ", vastaus);
  EXPECT_TRUE(virta.fail());
  EXPECT_TRUE(virta.eof());
  EXPECT_EQ(vastaus, "");
  EXPECT_EQ(kysy("? "), "");
  EXPECT_EQ(tuloste.str(), "> ? ");
}

TEST_F(Konsoli, YksiParametrinenPalauttaaRivin) {
  aseta_syote("vastaus\nseuraava\n");
  EXPECT_EQ(kysy("nimi: "), "vastaus");
  EXPECT_EQ(kysy("nimi: "), "seuraava");
  EXPECT_EQ(tuloste.str(), "nimi: nimi: ");
}

}  // namespace
