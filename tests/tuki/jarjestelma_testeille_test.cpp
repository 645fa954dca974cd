// The test-only calls of the system seam on the path this build takes (the
// portable one with MUUNNOS_SIIRRETTAVA): what the terminal tests and the
// fuzz targets rely on.

#include "tests/tuki/jarjestelma_testeille.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace {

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
