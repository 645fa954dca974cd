// The built program, run as a child process, when its standard output cannot
// be written: the failure must be reported and the exit status must be 1.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const std::string kTulostevirhe = "Virhe: tulosteen kirjoittaminen epäonnistui\n";

// A temporary folder with a small database; aja() runs the program on it.
class Tuloste : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string malli = (std::filesystem::temp_directory_path() / "tuloste_XXXXXX").string();
    ASSERT_NE(mkdtemp(malli.data()), nullptr);
    kansio = malli;
    std::ofstream(kansio / "kanta.txt") << "m = 1000 * km\n";
  }
  void TearDown() override { std::filesystem::remove_all(kansio); }

  std::string polku(const char* nimi) const { return "'" + (kansio / nimi).string() + "'"; }

  // Runs the program with syote on standard input and the shell redirection
  // ohjaus for standard output; returns the exit status.
  int aja(const std::string& syote, const std::string& ohjaus) {
    std::ofstream(kansio / "syote.txt", std::ios::binary) << syote;
    const std::string komento = std::string("'") + MUUNNOS_OHJELMA + "' " + polku("kanta.txt") +
                                " < " + polku("syote.txt") + " " + ohjaus + " 2> " +
                                polku("virheet.txt");
    const int tila = std::system(komento.c_str());
    return WIFEXITED(tila) ? WEXITSTATUS(tila) : -1;
  }

  std::string lue(const char* nimi) const {
    std::ifstream tiedosto(kansio / nimi, std::ios::binary);
    std::ostringstream sisalto;
    sisalto << tiedosto.rdbuf();
    return sisalto.str();
  }

  std::filesystem::path kansio;
};

TEST_F(Tuloste, KirjoitusvirheIlmoitetaanLopussaJaTilaOnYksi) {
  struct Tapaus {
    std::string ohjaus;
    std::string syote;
    std::string virheet;
  };
  const std::string reititon = "Virhe: tuntematon muunnos '5 km kg'\n";
  const std::vector<Tapaus> tapaukset = {
      {"> /dev/full", "", kTulostevirhe},
      {"> /dev/full", "1 km m\n5 km kg\n", reititon + kTulostevirhe},
      {">&-", "1 km m\n", kTulostevirhe},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(aja(t.syote, t.ohjaus), 1) << t.ohjaus << " / " << t.syote;
    EXPECT_EQ(lue("virheet.txt"), t.virheet) << t.ohjaus << " / " << t.syote;
  }
}

TEST_F(Tuloste, KirjoitettavaTulosteEiMuutaMitaan) {
  EXPECT_EQ(aja("1 km m\n5 km kg\n", "> " + polku("tuloste.txt")), 0);
  EXPECT_EQ(lue("tuloste.txt"), "muunnos> 1000\nmuunnos> muunnos> \n");
  EXPECT_EQ(lue("virheet.txt"), "Virhe: tuntematon muunnos '5 km kg'\n");
}

}  // namespace
