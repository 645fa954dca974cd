// The output buffer over a descriptor against a string stream, the standard
// one: the same operations give the same bytes, and a flush leaves nothing
// behind; a failed write fails the stream as a file stream's does.

#include "util/puskurit.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "tests/tuki/vale_liitanta.h"

namespace {

// What the descriptor's file holds from its start.
std::string sisalto(int kuvaaja) {
  std::string luettu;
  char osa[65536];
  ssize_t saatu = 0;
  off_t kohta = 0;
  while ((saatu = pread(kuvaaja, osa, sizeof osa, kohta)) > 0) {
    luettu.append(osa, static_cast<std::size_t>(saatu));
    kohta += saatu;
  }
  return luettu;
}

// Random writes of every kind the dialogue makes, pieces around the
// buffer's size among them; after every flush the file holds exactly what
// the string stream holds, and at the end too.
TEST(Tulostepuskuri, SamatTavutKuinMerkkijonovirralla) {
  std::FILE* tiedosto = std::tmpfile();
  ASSERT_NE(tiedosto, nullptr);
  const int kuvaaja = fileno(tiedosto);
  std::ostringstream viite;
  std::mt19937 satunnainen(24);
  {
    Tulostepuskuri puskuri(jarjestelman_liitanta(), kuvaaja);
    std::ostream virta(&puskuri);
    const std::size_t koot[] = {0, 1, 9, 4095, 65535, 65536, 65537, 140000};
    for (int i = 0; i < 3000; ++i) {
      const unsigned laji = satunnainen() % 7;
      if (laji == 0) {
        const std::size_t koko =
            satunnainen() % 16 == 0 ? koot[satunnainen() % 8] : satunnainen() % 40;
        const std::string pala(koko, static_cast<char>('a' + satunnainen() % 26));
        virta.write(pala.data(), static_cast<std::streamsize>(pala.size()));
        viite.write(pala.data(), static_cast<std::streamsize>(pala.size()));
      } else if (laji == 1) {
        const char merkki = static_cast<char>(satunnainen());
        virta.put(merkki);
        viite.put(merkki);
      } else if (laji == 2) {
        const double arvo = std::ldexp(static_cast<double>(satunnainen()), -16);
        virta << arvo << ' ' << std::setprecision(17) << arvo << std::setprecision(6);
        viite << arvo << ' ' << std::setprecision(17) << arvo << std::setprecision(6);
      } else if (laji == 3) {
        const auto luku = static_cast<int>(satunnainen());
        virta << "muunnos> " << luku;
        viite << "muunnos> " << luku;
      } else if (laji == 4) {
        virta << std::endl;
        viite << std::endl;
        ASSERT_EQ(sisalto(kuvaaja), viite.str()) << "after endl, operation " << i;
      } else if (laji == 5) {
        virta.flush();
        ASSERT_EQ(sisalto(kuvaaja), viite.str()) << "after flush, operation " << i;
      } else {
        virta << '\n';
        viite << '\n';
      }
      ASSERT_TRUE(virta.good());
    }
  }
  EXPECT_EQ(sisalto(kuvaaja), viite.str());
  std::fclose(tiedosto);
}

// Into a full device: what the buffer holds fails at the flush that writes
// it, and a piece too large for the buffer at once, each time setting the
// stream bad as a file stream's flush does; the stream of the standard file
// buffer, given the same, agrees.
TEST(Tulostepuskuri, EpaonnistunutKirjoitusPilaaVirran) {
  const int kuvaaja = open("/dev/full", O_WRONLY);
  if (kuvaaja < 0) GTEST_SKIP() << "no /dev/full";
  const std::string suuri(70000, 'x');
  for (const bool iso : {false, true}) {
    SCOPED_TRACE(iso ? "suurempi kuin puskuri" : "puskurissa");
    Tulostepuskuri puskuri(jarjestelman_liitanta(), kuvaaja);
    std::ostream virta(&puskuri);
    std::ofstream tiedostovirta("/dev/full");
    ASSERT_TRUE(tiedostovirta.is_open());
    for (std::ostream* v : {&virta, static_cast<std::ostream*>(&tiedostovirta)}) {
      if (iso) {
        v->write(suuri.data(), static_cast<std::streamsize>(suuri.size()));
      } else {
        *v << "1000\n";
        EXPECT_TRUE(v->good());
      }
      v->flush();
      EXPECT_TRUE(v->bad());
    }
  }
  close(kuvaaja);
}

// Standard error's small buffer: each error line, short or longer than the
// buffer, leaves in one write when it is flushed, and a full pipe of a
// non-blocking descriptor (EAGAIN) is waited out.
TEST(Tulostepuskuri, VirherivitKukinYhdellaKirjoituksella) {
  ValeLiitanta vale;
  vale.kirjoitusvirhe(2, 0, EAGAIN, 1);
  Tulostepuskuri<kVirheidenPuskuri> puskuri(vale, 2);
  std::ostream virta(&puskuri);
  const std::string lyhyt = "Virhe: tuntematon muunnos '5 km kg'\n";
  const std::string pitka = "Virhe: tuntematon muunnos '" + std::string(1000, 'x') + "'\n";
  int kirjoituksia = 0;
  for (const std::string* rivi : {&lyhyt, &pitka, &lyhyt}) {
    virta.write(rivi->data(), static_cast<std::streamsize>(rivi->size()));
    virta.flush();
    EXPECT_EQ(vale.kirjoituksia(2), ++kirjoituksia);
  }
  EXPECT_TRUE(virta.good());
  EXPECT_EQ(vale.kirjoitetut(2), lyhyt + pitka + lyhyt);
  EXPECT_EQ(vale.kirjoitusodotuksia(), 1);
}

}  // namespace
