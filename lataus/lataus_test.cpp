#include "lataus/lataus.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/tuki/tilapainen_kansio.h"
#include "tests/tuki/vale_liitanta.h"
#include "tests/tuki/virran_ohjaus.h"

namespace {

// Writes database files into a fresh temporary folder and captures standard
// error while lue_kanta() runs.
class Lataus : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kansio.kunnossa()); }

  std::string kirjoita(const std::string& sisalto) { return kansio.kirjoita("kanta.txt", sisalto); }

  bool lataa(const std::string& polku, Liitanta& liitanta = jarjestelman_liitanta()) {
    std::ostringstream virheet;
    bool tulos = false;
    {
      const VirranOhjaus ohjaus(std::cerr, virheet.rdbuf());
      tulos = lue_kanta(kanta, polku.c_str(), liitanta);
    }
    stderr_teksti = virheet.str();
    return tulos;
  }

  std::size_t saantoja() const {
    std::size_t maara = 0;
    for (const std::string& nimi : kanta.hae_nimet_alkaen("")) {
      maara += kanta.hae_naapurit(nimi).size();
    }
    return maara;
  }

  TilapainenKansio kansio{"lataus_testi"};
  Saantokanta kanta;
  std::string stderr_teksti;
};

const std::string kAvausvirhe = "Virhe: tietokannan avaaminen epäonnistui\n";

std::string rivivirhe(const std::string& rivi) {
  return "Virhe: tietokannassa virheellinen rivi '" + rivi + "'\n";
}

// A path that opens no file, and a folder, which opens but cannot be read.
TEST_F(Lataus, AvausvirheEiLataaMitaan) {
  for (const std::string& polku :
       {kansio.tiedosto("ei_ole.txt").string(), kansio.polku().string(), std::string()}) {
    kanta = Saantokanta();
    EXPECT_FALSE(lataa(polku)) << "'" << polku << "'";
    EXPECT_EQ(stderr_teksti, kAvausvirhe) << "'" << polku << "'";
    EXPECT_EQ(saantoja(), 0u) << "'" << polku << "'";
  }
}

// What the system does only now and then, staged on the fake one: a file
// that cannot be opened or read, and one whose read fails in the middle,
// are the open failure's line and false, with nothing stored, since the
// file is read whole before any line is handled; a pipe, whose size is not
// told, is read to its end in many reads. The file is closed on every way
// out.
TEST_F(Lataus, TiedostonViatJarjestelmalla) {
  const std::string polku = "kanta.txt";
  std::string sisalto;
  for (int i = 0; i < 20000; ++i) {
    std::string nimi = "u";
    for (const char numero : std::to_string(i)) nimi += static_cast<char>('a' + (numero - '0'));
    sisalto += nimi + " = 2 * v" + nimi + "\n";
  }
  struct Tapaus {
    const char* nimi;
    void (*aseta)(ValeLiitanta& liitanta, const std::string& polku, const std::string& sisalto);
    bool onnistuu;
  };
  const Tapaus tapaukset[] = {
      {"ei ole", [](ValeLiitanta&, const std::string&, const std::string&) {}, false},
      {"ei lukuoikeutta",
       [](ValeLiitanta& l, const std::string& p, const std::string& s) {
         l.tiedosto(p, s);
         l.avausvirhe(p, EACCES);
       },
       false},
      {"hakemisto",
       [](ValeLiitanta& l, const std::string& p, const std::string&) { l.hakemisto(p); }, false},
      {"EIO keskellä",
       [](ValeLiitanta& l, const std::string& p, const std::string& s) {
         l.tiedosto(p, s);
         l.lukuvirhe_kohdassa(p, s.size() / 2, EIO);
       },
       false},
      {"EIO putkessa",
       [](ValeLiitanta& l, const std::string& p, const std::string& s) {
         l.putki(p, s);
         l.lukuvirhe_kohdassa(p, s.size() - 1, EIO);
       },
       false},
      {"tavallinen",
       [](ValeLiitanta& l, const std::string& p, const std::string& s) { l.tiedosto(p, s); }, true},
      {"putki", [](ValeLiitanta& l, const std::string& p, const std::string& s) { l.putki(p, s); },
       true},
  };
  for (const Tapaus& t : tapaukset) {
    ValeLiitanta liitanta;
    t.aseta(liitanta, polku, sisalto);
    kanta = Saantokanta();
    EXPECT_EQ(lataa(polku, liitanta), t.onnistuu) << t.nimi;
    EXPECT_EQ(stderr_teksti, t.onnistuu ? "" : kAvausvirhe) << t.nimi;
    EXPECT_EQ(saantoja(), t.onnistuu ? 40000u : 0u) << t.nimi;
    EXPECT_EQ(liitanta.avoimia(), 0u) << t.nimi;
  }
}

TEST_F(Lataus, TyhjatJaKommenttirivitOhitetaan) {
  for (const std::string sisalto : {"", "\n\n", " \t\r\n//x\n\t  // sisennetty\n//\n", "//"}) {
    kanta = Saantokanta();
    EXPECT_TRUE(lataa(kirjoita(sisalto))) << sisalto;
    EXPECT_EQ(stderr_teksti, "") << sisalto;
    EXPECT_EQ(saantoja(), 0u) << sisalto;
  }
}

TEST_F(Lataus, VirheellisetRivitRaportoidaanSellaisinaan) {
  const std::string sisalto =
      "  m = 1000 * km  \r\n"
      "   huono rivi\n"
      "/\n"
      "cm = 100 * m\r\n"
      "ei\tkelpaa\r\n"
      "mm = 1000 * m // millimetri\n"
      "l = dm3";
  EXPECT_TRUE(lataa(kirjoita(sisalto)));
  EXPECT_EQ(stderr_teksti, rivivirhe("   huono rivi") + rivivirhe("/") + rivivirhe("ei\tkelpaa\r") +
                               rivivirhe("mm = 1000 * m // millimetri"));
  // km-m, m-cm and dm3-l, each with its inverse.
  EXPECT_EQ(saantoja(), 6u);
  EXPECT_EQ(kanta.muunna("km", "cm", 2), 200000);
  EXPECT_EQ(kanta.muunna("l", "dm3", 3), 3);
}

// A database of some megabytes from a file, whose size the loader knows
// and reads at once, and through a named pipe, which it reads a pipe's
// worth at a time, its buffer growing and moving many times. The loader
// gives the pages of handled lines back as it goes, so every line, the last
// ones too, must still be read as it stands.
TEST_F(Lataus, SuuriKantaLuetaanLoppuunTiedostostaJaPutkesta) {
  auto nimi = [](int i) {
    std::string tulos;
    for (int k = 0; k < 4; ++k, i /= 26) tulos += static_cast<char>('a' + i % 26);
    return tulos;
  };
  std::string sisalto;
  const int maara = 150000;
  for (int i = 1; i < maara; ++i) sisalto += nimi(i) + " = 2 * " + nimi(i - 1) + " \t \t \r\n";
  sisalto += "loppu ei kelpaa\nx = 3 * y";
  ASSERT_GT(sisalto.size(), std::size_t{3} << 20);
  const std::string putki = kansio.tiedosto("putki").string();
  ASSERT_EQ(::mkfifo(putki.c_str(), 0600), 0);
  for (const bool putkesta : {false, true}) {
    kanta = Saantokanta();
    bool luettu = false;
    if (putkesta) {
      // Opening the pipe for writing waits until the loader opens it.
      std::thread kirjoittaja([&putki, &sisalto] { std::ofstream(putki) << sisalto; });
      luettu = lataa(putki);
      kirjoittaja.join();
    } else {
      luettu = lataa(kirjoita(sisalto));
    }
    EXPECT_TRUE(luettu) << putkesta;
    EXPECT_EQ(stderr_teksti, rivivirhe("loppu ei kelpaa")) << putkesta;
    EXPECT_EQ(saantoja(), 2u * maara) << putkesta;
    EXPECT_EQ(kanta.muunna("y", "x", 1), 3) << putkesta;
    EXPECT_EQ(kanta.muunna(nimi(0), nimi(20), 1), 1 << 20) << putkesta;
  }
}

// The buffer stops at its limit: endless input (/dev/zero) and a file
// larger than the limit end with the memory error, and a file within it
// loads. The limit is set small here; the programs take half the machine's
// memory.
TEST_F(Lataus, PuskuriEiKasvaRajanYli) {
  struct Raja {
    ~Raja() { aseta_puskurin_raja(0); }
  } palautus;
  ASSERT_GE(puskurin_raja(), std::size_t{32} << 20);
  aseta_puskurin_raja(std::size_t{4} << 20);
  const std::string iso = kirjoita("x = 2 * y\n" + std::string(std::size_t{5} << 20, ' '));
  const std::string sopiva =
      kansio.kirjoita("sopiva.txt", "x = 2 * y\n" + std::string(3 << 20, ' '));
  for (const std::string& polku : {std::string("/dev/zero"), iso}) {
    EXPECT_FALSE(lataa(polku)) << polku;
    EXPECT_EQ(stderr_teksti, "Virhe: muisti ei riitä\n") << polku;
  }
  EXPECT_TRUE(lataa(sopiva));
  EXPECT_EQ(stderr_teksti, "");
  EXPECT_EQ(kanta.muunna("y", "x", 1), 2);
}

TEST_F(Lataus, MyohempiRiviKorvaaSamanSuunnan) {
  EXPECT_TRUE(lataa(kirjoita("a = 2 * b\na = 4 * b\n")));
  EXPECT_EQ(kanta.muunna("b", "a", 1), 4);
  EXPECT_EQ(kanta.muunna("a", "b", 1), 0.5);
}

TEST_F(Lataus, SaantorivitNumeroineenJaSellaisinaan) {
  struct Rivi {
    std::size_t numero;
    std::string luettu, siistitty;
    bool operator==(const Rivi& toinen) const {
      return numero == toinen.numero && luettu == toinen.luettu && siistitty == toinen.siistitty;
    }
  };
  std::vector<Rivi> saadut;
  std::size_t riveja = 99;
  const std::string polku = kirjoita("// alku\n\n  m = 1000 * km\r\n\t//\nei kelpaa\nl = dm3");
  ASSERT_TRUE(lue_saantorivit(
      polku.c_str(),
      [&saadut](std::size_t numero, std::string_view luettu, std::string_view siistitty) {
        saadut.push_back({numero, std::string(luettu), std::string(siistitty)});
      },
      riveja, jarjestelman_liitanta()));
  EXPECT_EQ(riveja, 6u);
  const std::vector<Rivi> odotetut = {{3, "  m = 1000 * km\r", "m = 1000 * km"},
                                      {5, "ei kelpaa", "ei kelpaa"},
                                      {6, "l = dm3", "l = dm3"}};
  EXPECT_TRUE(saadut == odotetut);
}

}  // namespace
