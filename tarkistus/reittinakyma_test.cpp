/*
 * Tests the text form of routes, once against exact output for a few fixed rules and once against
 * the rule base's own conversion on random ones. The helpers build a Kirjanpito from strings and
 * turn a lookup into a single string, with a fixed text for a missing route, so both outcomes are
 * compared alike.
 */
#include "tarkistus/reittinakyma.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "util/luku.h"

namespace {

Kirjanpito kirjanpito_riveista(const std::vector<std::string>& rivit) {
  Kirjanpito kirjanpito;
  // Lines are numbered from 1, so rivit[3] is the "4" in the expected text.
  for (std::size_t i = 0; i < rivit.size(); ++i) kirjanpito.kirjaa_rivi(i + 1, rivit[i], rivit[i]);
  return kirjanpito;
}

std::string reitti(const Kirjanpito& kirjanpito, const std::string& lahto,
                   const std::string& tulos) {
  const auto nakyma = hae_reittinakyma(kirjanpito, lahto, tulos);
  if (!nakyma) return "ei reittiä";
  std::ostringstream virta;
  kirjoita_reitti(virta, *nakyma);
  return virta.str();
}

TEST(KirjoitaReitti, AskeleetSaannotJaRivit) {
  // The search goes through b, as muunnos does, not along the direct rule.
  const Kirjanpito kirjanpito =
      kirjanpito_riveista({"b = 3 * a", "c = 1 * b", "c = 2 * a", "F = 1.8 * C + 32",
                           "K = 1 * C + 273.15", "q = 2 * p"});
  EXPECT_EQ(reitti(kirjanpito, "a", "c"),
            "reitti a → b → c (2 askelta)\n"
            "  a → b: b = 3 * a (rivi 1); 1 a = 3 b\n"
            "  b → c: c = 1 * b (rivi 2); 1 a = 3 c\n"
            "1 a = 3 c\n");
  // The fourth line gives F from C, so this step uses its inverse: factor 1 / 1.8 = 0.5556 and
  // addend -32 / 1.8 = -17.7778.
  EXPECT_EQ(reitti(kirjanpito, "F", "K"),
            "reitti F → C → K (2 askelta)\n"
            "  F → C: C = 0.5555555555555556 * F - 17.77777777777778 (käänteinen rivistä 4); "
            "1 F = -17.2222 C\n"
            "  C → K: K = 1 * C + 273.15 (rivi 5); 1 F = 255.928 K\n"
            "1 F = 255.928 K\n");
  EXPECT_EQ(reitti(kirjanpito, "p", "p"), "reitti p (0 askelta)\n1 p = 1 p\n");
  EXPECT_EQ(reitti(kirjanpito, "a", "p"), "ei reittiä");
  // Unlike p, which a rule names, x is in no rule and so has no route even to itself.
  EXPECT_EQ(reitti(kirjanpito, "x", "x"), "ei reittiä");
}

// On random rule bases, rules given twice and in both directions included,
// the value shown last is the one the rule base's own conversion gives.
TEST(KirjoitaReitti, ViimeinenArvoOnMuunnoksen) {
  std::mt19937 arpa(5);
  int loytyi = 0;
  const std::vector<std::string> nimet = {"a", "b", "c", "d", "e", "f"};
  const std::vector<std::string> kertoimet = {"2", "0.3", "-1.5", "7", "1e-3"};
  for (int kierros = 0; kierros < 300; ++kierros) {
    std::vector<std::string> rivit;
    for (int i = 0; i < 8; ++i) {
      rivit.push_back(nimet[arpa() % nimet.size()] + " = " + kertoimet[arpa() % kertoimet.size()] +
                      " * " + nimet[arpa() % nimet.size()] + " + " + std::to_string(arpa() % 4));
    }
    const Kirjanpito kirjanpito = kirjanpito_riveista(rivit);
    const std::string lahto = nimet[arpa() % nimet.size()];
    const std::string tulos = nimet[arpa() % nimet.size()];
    const std::string teksti = reitti(kirjanpito, lahto, tulos);
    try {
      // Throws when there is no route; the handler then expects the view to have found none
      // either.
      const double arvo = kirjanpito.hae_kanta().muunna(lahto, tulos, 1);
      char luku[kLuvunPituus];
      const std::string loppu =
          "1 " + lahto + " = " + std::string(luku, kirjoita_luku(luku, arvo)) + " " + tulos + "\n";
      // The subtraction below is unsigned and would wrap if the text were shorter than the
      // expected ending.
      ASSERT_GE(teksti.size(), loppu.size()) << teksti;
      EXPECT_EQ(teksti.substr(teksti.size() - loppu.size()), loppu) << teksti;
      ++loytyi;
    } catch (const Saantokanta::EEiReittia&) {
      EXPECT_EQ(teksti, "ei reittiä");
    }
  }
  // Keeps the test from passing when hardly any round had a route to compare.
  EXPECT_GT(loytyi, 100);
}

}  // namespace
