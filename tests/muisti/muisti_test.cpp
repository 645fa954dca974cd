// What stays allocated after a long line, and what happens when a line does
// not fit, with the program's own code and a real failure: this test
// program replaces operator new with one that counts the bytes in use and
// throws std::bad_alloc for any request of raja bytes or more.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <sstream>
#include <string>

#include "rules/saantorivi.h"
#include "util/rivinlukija.h"

namespace {

std::size_t raja = std::numeric_limits<std::size_t>::max();
std::size_t kaytossa = 0;
// Room before each block for its size, keeping the alignment malloc gives.
constexpr std::size_t kOtsake = alignof(std::max_align_t);

// Limits allocations while it lives.
struct Raja {
  explicit Raja(std::size_t tavua) { raja = tavua; }
  ~Raja() { raja = std::numeric_limits<std::size_t>::max(); }
};

// Out of line, so that the compiler does not pair a free() it can see with
// the operator new of the caller.
[[gnu::noinline]] void* varaa(std::size_t koko) {
  if (koko >= raja) throw std::bad_alloc();
  auto* lohko = static_cast<unsigned char*>(std::malloc(koko + kOtsake));
  if (lohko == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(lohko) = koko;
  kaytossa += koko;
  return lohko + kOtsake;
}

[[gnu::noinline]] void vapauta(void* osoite) noexcept {
  if (osoite == nullptr) return;
  auto* lohko = static_cast<unsigned char*>(osoite) - kOtsake;
  kaytossa -= *reinterpret_cast<std::size_t*>(lohko);
  std::free(lohko);
}

}  // namespace

void* operator new(std::size_t koko) { return varaa(koko); }

void operator delete(void* osoite) noexcept { vapauta(osoite); }

void operator delete(void* osoite, std::size_t) noexcept { operator delete(osoite); }

namespace {

// A line the stream reading rejects (no "*") keeps none of its bytes
// allocated once it has been read, however long it was.
TEST(Muisti, HylattyRiviEiJaaMuistiin) {
  const std::string lyhyt = "x = 1 km";
  EXPECT_NE(jasentele_saantorivi_virrasta(lyhyt).virhe, Rivivirhe::ei_virhetta);
  const std::string pitka = "x = 1" + std::string(1 << 20, ' ') + "km";
  const std::size_t ennen = kaytossa;
  EXPECT_EQ(jasentele_saantorivi(pitka).virhe, Rivivirhe::odotettiin_kertomerkkia);
  EXPECT_LT(kaytossa, ennen + 4096);
  EXPECT_NE(jasentele_saantorivi_virrasta(lyhyt).virhe, Rivivirhe::ei_virhetta);
  EXPECT_LT(kaytossa, ennen + 4096);
}

// A line that does not fit is dropped up to its line feed, the lines
// around it read as ever; so is a last line without one.
TEST(Muisti, LiianPitkaRiviPudotetaan) {
  const std::string pitka(1 << 20, 'y');
  std::istringstream syote("1 km m\n" + pitka + "\n2 km m\n" + pitka);
  std::ostringstream tuloste;
  Rivinlukija lukija(syote, tuloste);
  std::string rivi;
  const Raja raja(256 << 10);
  ASSERT_TRUE(lukija.lue(rivi));
  EXPECT_EQ(rivi, "1 km m");
  EXPECT_THROW(lukija.lue(rivi), std::bad_alloc);
  EXPECT_EQ(rivi, "1 km m");
  ASSERT_TRUE(lukija.lue(rivi));
  EXPECT_EQ(rivi, "2 km m");
  EXPECT_THROW(lukija.lue(rivi), std::bad_alloc);
  EXPECT_FALSE(lukija.lue(rivi));
}

}  // namespace
