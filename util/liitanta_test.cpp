// The seam's policies for EINTR, EAGAIN, short writes, failed writes and the
// end of input, on the fake system, and on the real one with a non-blocking
// pipe.

#include "util/liitanta.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "tests/tuki/vale_liitanta.h"

namespace {

constexpr int kKuvaaja = 5;

termios paatteen_tila(bool kanoninen) {
  termios tila{};
  if (kanoninen) tila.c_lflag |= ICANON;
  tila.c_cc[VMIN] = 0;
  tila.c_cc[VTIME] = 0;
  return tila;
}

// Reads until the end of input or an error, as the loader does.
std::string lue_loppuun(Liitanta& liitanta, long& viimeinen) {
  std::string luettu;
  char puskuri[4];
  while ((viimeinen = lue_saatavilla(liitanta, kKuvaaja, puskuri, sizeof puskuri)) > 0) {
    luettu.append(puskuri, static_cast<std::size_t>(viimeinen));
  }
  return luettu;
}

// What a read meets before its bytes: none of these is the end of input,
// and the bytes after it are read.
TEST(LueSaatavilla, KeskeytysJaOdotusEivatOleLoppu) {
  struct Tapaus {
    const char* nimi;
    void (*valmistele)(ValeLiitanta&);
  };
  const Tapaus tapaukset[] = {
      {"EINTR", [](ValeLiitanta& v) { v.lukuvirhe(kKuvaaja, EINTR); }},
      {"EAGAIN", [](ValeLiitanta& v) { v.lukuvirhe(kKuvaaja, EAGAIN); }},
      {"EWOULDBLOCK", [](ValeLiitanta& v) { v.lukuvirhe(kKuvaaja, EWOULDBLOCK); }},
      {"signaali", [](ValeLiitanta& v) {
         struct sigaction toiminto {};
         toiminto.sa_handler = [](int) {};
         v.kasittele(SIGUSR1, &toiminto, nullptr);
         v.signaali(kKuvaaja, SIGUSR1);
       }},
      {"ei-kanoninen paate ilman VMIN:ia", [](ValeLiitanta& v) {
         v.aseta_paate(kKuvaaja, paatteen_tila(false), {});
         v.tyhja(kKuvaaja);
         v.tyhja(kKuvaaja);
       }},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    ValeLiitanta vale;
    t.valmistele(vale);
    vale.syota(kKuvaaja, "1 km m\n");
    long viimeinen = 0;
    EXPECT_EQ(lue_loppuun(vale, viimeinen), "1 km m\n");
    EXPECT_EQ(viimeinen, 0);
  }
}

// The end of input stays the end: a plain descriptor's read of 0 bytes, a
// canonical terminal's (Ctrl-D), and a hang-up of a non-canonical one; an
// error other than those waited out is an error.
TEST(LueSaatavilla, LoppuJaVirhe) {
  struct Tapaus {
    const char* nimi;
    void (*valmistele)(ValeLiitanta&);
    long viimeinen;
  };
  const Tapaus tapaukset[] = {
      {"kuvaaja", [](ValeLiitanta& v) { v.tyhja(kKuvaaja); }, 0},
      {"kanoninen paate", [](ValeLiitanta& v) {
         v.aseta_paate(kKuvaaja, paatteen_tila(true), {});
         v.tyhja(kKuvaaja);
       }, 0},
      {"ei-kanoninen paate suljettu", [](ValeLiitanta& v) {
         v.aseta_paate(kKuvaaja, paatteen_tila(false), {});
         v.lopeta(kKuvaaja);
       }, 0},
      {"EIO", [](ValeLiitanta& v) { v.lukuvirhe(kKuvaaja, EIO); }, -1},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    ValeLiitanta vale;
    vale.syota(kKuvaaja, "ab");
    t.valmistele(vale);
    vale.syota(kKuvaaja, "cd");
    long viimeinen = 1;
    EXPECT_EQ(lue_loppuun(vale, viimeinen), "ab");
    EXPECT_EQ(viimeinen, t.viimeinen);
  }
}

TEST(LueTaysin, KokonaanTaiEi) {
  ValeLiitanta vale;
  vale.syota(kKuvaaja, "ab");
  vale.lukuvirhe(kKuvaaja, EAGAIN);
  vale.syota(kKuvaaja, "cde");
  char puskuri[4];
  ASSERT_TRUE(lue_taysin(vale, kKuvaaja, puskuri, 4));
  EXPECT_EQ(std::string(puskuri, 4), "abcd");
  EXPECT_FALSE(lue_taysin(vale, kKuvaaja, puskuri, 2));
}

// A signal that a handler takes breaks no wait: the wait is made again and
// tells what came after it, input or the time running out.
TEST(OdotaValmista, SignaaliEiKatkaiseOdotusta) {
  struct Tapaus {
    const char* nimi;
    void (*jalkeen)(ValeLiitanta&);
    int tulleet;
  };
  const Tapaus tapaukset[] = {
      {"syote", [](ValeLiitanta& v) { v.syota(kKuvaaja, "1"); }, POLLIN},
      {"aika loppui", [](ValeLiitanta& v) { v.tauko(kKuvaaja); }, 0},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    ValeLiitanta vale;
    struct sigaction toiminto {};
    toiminto.sa_handler = [](int) {};
    vale.kasittele(SIGUSR1, &toiminto, nullptr);
    vale.signaali(kKuvaaja, SIGUSR1);
    t.jalkeen(vale);
    EXPECT_EQ(odota_valmista(vale, kKuvaaja, POLLIN, 10), t.tulleet);
    EXPECT_EQ(vale.lukuodotuksia(), 2);
  }
}

// A write goes on through short writes, signals and a full pipe of a
// non-blocking descriptor, and fails on a broken pipe or a full disk.
TEST(KirjoitaKaikki, LyhyetKeskeytyksetJaVirheet) {
  const std::string teksti = "muunnos> 1000\nmuunnos> ";
  struct Tapaus {
    const char* nimi;
    void (*valmistele)(ValeLiitanta&);
    bool onnistuu;
    std::size_t perilla;
    int odotuksia;
  };
  const Tapaus tapaukset[] = {
      {"lyhyet", [](ValeLiitanta& v) { v.rajoita_kirjoitus(kKuvaaja, 3); }, true, teksti.size(), 0},
      {"EINTR", [](ValeLiitanta& v) { v.kirjoitusvirhe(kKuvaaja, 4, EINTR, 2); }, true,
       teksti.size(), 0},
      {"EAGAIN", [](ValeLiitanta& v) { v.kirjoitusvirhe(kKuvaaja, 9, EAGAIN, 3); }, true,
       teksti.size(), 3},
      {"EPIPE", [](ValeLiitanta& v) { v.kirjoitusvirhe(kKuvaaja, 0, EPIPE); }, false, 0, 0},
      {"ENOSPC", [](ValeLiitanta& v) { v.kirjoitusvirhe(kKuvaaja, 9, ENOSPC); }, false, 9, 0},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    ValeLiitanta vale;
    t.valmistele(vale);
    EXPECT_EQ(kirjoita_kaikki(vale, kKuvaaja, teksti.data(), teksti.size()), t.onnistuu);
    EXPECT_EQ(vale.kirjoitetut(kKuvaaja), teksti.substr(0, t.perilla));
    EXPECT_EQ(vale.kirjoitusodotuksia(), t.odotuksia);
  }
}

// The real system: a non-blocking pipe that a slow reader empties takes
// all of a write much larger than it holds, and a non-blocking read end
// waits for the writer.
TEST(KirjoitaKaikki, EiEstavaPutkiJaHidasLukija) {
  int putki[2];
  ASSERT_EQ(pipe(putki), 0);
  ASSERT_EQ(fcntl(putki[1], F_SETFL, fcntl(putki[1], F_GETFL) | O_NONBLOCK), 0);
  ASSERT_EQ(fcntl(putki[0], F_SETFL, fcntl(putki[0], F_GETFL) | O_NONBLOCK), 0);
  const std::string teksti(1 << 22, 'x');
  std::string luettu;
  std::thread lukija([&] {
    long viimeinen = 0;
    char osa[512];
    while ((viimeinen = lue_saatavilla(jarjestelman_liitanta(), putki[0], osa, sizeof osa)) > 0) {
      luettu.append(osa, static_cast<std::size_t>(viimeinen));
    }
  });
  EXPECT_TRUE(kirjoita_kaikki(jarjestelman_liitanta(), putki[1], teksti.data(), teksti.size()));
  close(putki[1]);
  lukija.join();
  close(putki[0]);
  EXPECT_EQ(luettu.size(), teksti.size());
}

}  // namespace
