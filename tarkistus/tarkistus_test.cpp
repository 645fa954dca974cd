#include "tarkistus/tarkistus.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>

#include "tests/tuki/vale_liitanta.h"

namespace {

struct Raportti {
  int tila;
  bool kirjoitettu;
  std::string teksti;
};

Raportti tarkista(ValeLiitanta& liitanta, const std::string& polku) {
  std::ostringstream tuloste;
  const int tila = tarkista_tietokanta(polku.c_str(), tuloste, Tulostustapa{}, liitanta);
  return {tila, !tuloste.fail(), tuloste.str()};
}

// After a cycle, every finding waits for the group check; past a megabyte
// of them they wait in the temporary file. A file that cannot be made or
// written leaves the rest in memory and the report whole; one that cannot
// be positioned or read back leaves the output failed, which main() reports
// with its error line and status 2, rather than a short report that passes
// for the whole one.
TEST(Tarkistus, OdottavienTiedostonViat) {
  const std::string polku = "kanta.txt";
  std::string sisalto = "b = 2 * a\nc = 2 * b\nc = 5 * a\n";
  for (int i = 0; i < 15000; ++i) sisalto += "m = 1000 * km\n";
  ValeLiitanta ehja;
  ehja.tiedosto(polku, sisalto);
  const Raportti koko = tarkista(ehja, polku);
  ASSERT_EQ(koko.tila, 1);
  ASSERT_TRUE(koko.kirjoitettu);
  const std::string yhteenveto =
      "kanta.txt: 15003 riviä, 15003 sääntöä, 5 yksikköä, 2 ryhmää, 0 virhettä, 15000 "
      "varoitusta\n";
  ASSERT_GE(koko.teksti.size(), yhteenveto.size());
  EXPECT_EQ(koko.teksti.substr(koko.teksti.size() - yhteenveto.size()), yhteenveto);
  // The findings did go to the file.
  EXPECT_GT(ehja.sisalto(ValeLiitanta::kValiaikainen).size(), std::size_t{1} << 20);

  struct Tapaus {
    const char* nimi;
    void (*aseta)(ValeLiitanta& liitanta);
    bool kokonainen;
  };
  const Tapaus tapaukset[] = {
      {"ei tiedostoa", [](ValeLiitanta& l) { l.avausvirhe(ValeLiitanta::kValiaikainen, EMFILE); },
       true},
      {"levy täynnä heti",
       [](ValeLiitanta& l) { l.kirjoitusvirhe_kohdassa(ValeLiitanta::kValiaikainen, 0, ENOSPC); },
       true},
      {"levy täynnä kesken tietueen",
       [](ValeLiitanta& l) {
         l.kirjoitusvirhe_kohdassa(ValeLiitanta::kValiaikainen, 500001, ENOSPC);
       },
       true},
      {"siirto ei onnistu",
       [](ValeLiitanta& l) { l.siirtovirhe(ValeLiitanta::kValiaikainen, EIO); }, false},
      {"luku ei onnistu",
       [](ValeLiitanta& l) { l.lukuvirhe_kohdassa(ValeLiitanta::kValiaikainen, 500001, EIO); },
       false},
  };
  for (const Tapaus& t : tapaukset) {
    ValeLiitanta liitanta;
    liitanta.tiedosto(polku, sisalto);
    t.aseta(liitanta);
    const Raportti raportti = tarkista(liitanta, polku);
    EXPECT_EQ(raportti.tila, 1) << t.nimi;
    EXPECT_EQ(raportti.kirjoitettu, t.kokonainen) << t.nimi;
    if (t.kokonainen) {
      EXPECT_TRUE(raportti.teksti == koko.teksti) << t.nimi;
    } else {
      EXPECT_LT(raportti.teksti.size(), koko.teksti.size()) << t.nimi;
      EXPECT_EQ(koko.teksti.compare(0, raportti.teksti.size(), raportti.teksti), 0) << t.nimi;
    }
    EXPECT_EQ(liitanta.avoimia(), 0u) << t.nimi;
  }
}

}  // namespace
