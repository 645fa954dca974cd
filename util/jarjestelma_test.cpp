// The seam's calls on the path this build takes (the portable one with
// MUUNNOS_SIIRRETTAVA): what the loader, the terminal tests and the fuzz
// targets rely on.

#include "util/jarjestelma.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

// The loader's buffer: grown many times from a small start, it keeps every
// byte written before, whether the pages move or are copied, and the new
// part reads as zeros.
TEST(Jarjestelma, KasvatettuKarttaPitaaSisaltonsa) {
  std::size_t koko = 4096;
  auto* alku = static_cast<unsigned char*>(jarjestelma::kartoita(koko));
  ASSERT_NE(alku, nullptr);
  for (std::size_t i = 0; i < koko; ++i) alku[i] = static_cast<unsigned char>(i * 7);
  for (int kerta = 0; kerta < 6; ++kerta) {
    const std::size_t uusi = koko * 2 + 65536;
    auto* siirretty = static_cast<unsigned char*>(jarjestelma::kasvata_kartta(alku, koko, uusi));
    ASSERT_NE(siirretty, nullptr);
    for (std::size_t i = 0; i < koko; ++i) {
      ASSERT_EQ(siirretty[i], static_cast<unsigned char>(i * 7)) << i;
    }
    for (std::size_t i = koko; i < uusi; ++i) ASSERT_EQ(siirretty[i], 0) << i;
    for (std::size_t i = koko; i < uusi; ++i) siirretty[i] = static_cast<unsigned char>(i * 7);
    alku = siirretty;
    koko = uusi;
  }
  // Pages given up may be written again.
  jarjestelma::luovu_sivuista(alku, koko / 4096 / 2 * 4096);
  alku[0] = 1;
  jarjestelma::pura_kartta(alku, koko);
}

TEST(Jarjestelma, LibedittiaHaetaanNimilla) {
  const char* const* nimet = jarjestelma::libeditin_nimet();
  ASSERT_NE(nimet[0], nullptr);
  for (; *nimet != nullptr; ++nimet) EXPECT_NE(std::strstr(*nimet, "libedit"), nullptr) << *nimet;
}

// Bytes typed on the master side reach the terminal as a line, the size is
// the one asked for, and neither end leaks into a child program.
TEST(Jarjestelma, PtyPariValittaaRivin) {
  int isanta = -1;
  int laite = -1;
  ASSERT_TRUE(jarjestelma::avaa_pty(isanta, laite, 24, 80));
  EXPECT_TRUE(isatty(laite));
  EXPECT_NE(fcntl(isanta, F_GETFD) & FD_CLOEXEC, 0);
  EXPECT_NE(fcntl(laite, F_GETFD) & FD_CLOEXEC, 0);
#ifdef TIOCGWINSZ
  winsize koko{};
  ASSERT_EQ(ioctl(laite, TIOCGWINSZ, &koko), 0);
  EXPECT_EQ(koko.ws_row, 24);
  EXPECT_EQ(koko.ws_col, 80);
#endif
  ASSERT_EQ(write(isanta, "1 km m\n", 7), 7);
  char luettu[16] = {};
  ASSERT_EQ(read(laite, luettu, sizeof luettu), 7);
  EXPECT_STREQ(luettu, "1 km m\n");
  close(isanta);
  close(laite);
}

TEST(Jarjestelma, MuistitiedostoAukeaaPolulla) {
  std::string polku;
  const int kuvaaja = jarjestelma::avaa_muistitiedosto(polku);
  ASSERT_GE(kuvaaja, 0);
  ASSERT_EQ(write(kuvaaja, "m = 1000 * km\n", 14), 14);
  const int toinen = open(polku.c_str(), O_RDONLY);
  ASSERT_GE(toinen, 0);
  char luettu[32] = {};
  EXPECT_EQ(read(toinen, luettu, sizeof luettu), 14);
  EXPECT_STREQ(luettu, "m = 1000 * km\n");
  close(toinen);
  jarjestelma::sulje_muistitiedosto(kuvaaja, polku);
  if (jarjestelma::siirrettava()) {
    EXPECT_NE(access(polku.c_str(), F_OK), 0);
  }
}

}  // namespace
