#include "lataus/aloitus.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/tuki/vale_liitanta.h"

namespace {

// The usage line's example names the first bundled database that can be
// read: installed under this build's prefix, Debian's or /usr/local, or the
// clone's, from its top folder or its build folder. Where none can be, the
// path an install puts it in.
TEST(Kayttoohje, EsimerkkiNimeaaLuettavanKannan) {
  const std::string kayttorivi = "  käyttö: muunnos TIETOKANTA; ohje: man muunnos\n";
  const std::string usr = "/usr/share/muunnos/yksikot.txt";
  const std::string local = "/usr/local/share/muunnos/yksikot.txt";
  struct Tapaus {
    std::vector<std::string> luettavat;
    std::string lukukielto;
    std::string esimerkki;
  };
  const Tapaus tapaukset[] = {
      {{usr, "data/yksikot.txt"}, "", usr},
      {{local, "data/yksikot.txt", "../data/yksikot.txt"}, "", local},
      {{"data/yksikot.txt", "../data/yksikot.txt"}, "", "data/yksikot.txt"},
      {{"../data/yksikot.txt"}, "data/yksikot.txt", "../data/yksikot.txt"},
  };
  for (const Tapaus& t : tapaukset) {
    ValeLiitanta liitanta;
    for (const std::string& polku : t.luettavat) liitanta.tiedosto(polku, "m = 1000 * km\n");
    if (!t.lukukielto.empty()) {
      liitanta.tiedosto(t.lukukielto, "");
      liitanta.avausvirhe(t.lukukielto, EACCES);
    }
    EXPECT_EQ(kayttoohje(liitanta), kayttorivi + "  esim. muunnos " + t.esimerkki + "\n")
        << t.esimerkki;
  }
  ValeLiitanta tyhja;
  const std::string ilman = kayttoohje(tyhja);
  const std::string alku = kayttorivi + "  esim. muunnos /";
  const std::string loppu = "/muunnos/yksikot.txt\n";
  EXPECT_EQ(ilman.compare(0, alku.size(), alku), 0) << ilman;
  ASSERT_GT(ilman.size(), loppu.size());
  EXPECT_EQ(ilman.substr(ilman.size() - loppu.size()), loppu) << ilman;
}

// The checker's command in the help under a rejected line must run as
// typed: a path that begins with "-" would be read as an option, so it
// follows "--"; a path with a character the shell reads is quoted.
TEST(HylatynRivinVihje, TarkistimenKomentoToimiiSellaisenaan) {
  struct Tapaus {
    std::string polku;
    std::string komento;
  };
  const Tapaus tapaukset[] = {
      {"oma.txt", "muunnos-tarkista oma.txt"},
      {"/tmp/-kanta.txt", "muunnos-tarkista /tmp/-kanta.txt"},
      {"-kanta.txt", "muunnos-tarkista -- '-kanta.txt'"},
      {"-", "muunnos-tarkista -- '-'"},
      {"--help", "muunnos-tarkista -- '--help'"},
      {"oma kanta.txt", "muunnos-tarkista 'oma kanta.txt'"},
      {"it's.txt", "muunnos-tarkista 'it'\\''s.txt'"},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(hylatyn_rivin_vihje(t.polku, 3, "x y"), "  rivi 3; syy: " + t.komento + "\n")
        << t.polku;
  }
}

}  // namespace
