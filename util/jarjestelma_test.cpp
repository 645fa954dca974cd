// The seam's calls on the path this build takes (the portable one with
// MUUNNOS_SIIRRETTAVA): what the loader, the node arena and the line editor
// rely on.

#include "util/jarjestelma.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The loader's buffer, mapped either way (its pages in place at once for a
// file of a known size): grown many times from a small start, it keeps every
// byte written before, whether the pages move or are copied, and the new
// part reads as zeros.
TEST(Jarjestelma, KasvatettuKarttaPitaaSisaltonsa) {
  struct Tapaus {
    const char* nimi;
    void* (*kartoita)(std::size_t);
    std::size_t koko;
  };
  for (const Tapaus& t : {Tapaus{"kartoita", jarjestelma::kartoita, 4096},
                          Tapaus{"kartoita_valmiiksi", jarjestelma::kartoita_valmiiksi, 4096},
                          Tapaus{"kartoita_valmiiksi, ei sivujen monikerta",
                                 jarjestelma::kartoita_valmiiksi, 74013}}) {
    SCOPED_TRACE(t.nimi);
    std::size_t koko = t.koko;
    auto* alku = static_cast<unsigned char*>(t.kartoita(koko));
    ASSERT_NE(alku, nullptr);
    for (std::size_t i = 0; i < koko; ++i) ASSERT_EQ(alku[i], 0) << i;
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
}

TEST(Jarjestelma, LibedittiaHaetaanNimilla) {
  const char* const* nimet = jarjestelma::libeditin_nimet();
  ASSERT_NE(nimet[0], nullptr);
  for (; *nimet != nullptr; ++nimet) EXPECT_NE(std::strstr(*nimet, "libedit"), nullptr) << *nimet;
}

}  // namespace
