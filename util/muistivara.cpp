#include "util/muistivara.h"

#include <sys/resource.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "util/jarjestelma.h"

namespace {

// The deepest the programs go, with a reader's buffers on the stack of
// muunnos's main() and the unwinder's frames beneath an allocation.
constexpr std::size_t kPino = std::size_t{256} << 10;
constexpr std::size_t kSivu = 4096;
// Room for the exception and its unwinding; below malloc()'s threshold for
// a mapping of its own, so that the small allocations of a throw take it
// once it is freed.
constexpr std::size_t kKeko = std::size_t{16} << 10;

void* vara = nullptr;
bool pino_varattu = false;

bool osoiteavaruus_rajattu() {
  rlimit raja{};
  return ::getrlimit(RLIMIT_AS, &raja) == 0 && raja.rlim_cur != RLIM_INFINITY;
}

// Each page written, so that the stack is grown to kPino below here now,
// while the system still has the room; the value read back keeps the
// writes.
[[gnu::noinline]] char kasvata_pinoa() {
  volatile char sivut[kPino];
  for (std::size_t kohta = 0; kohta < kPino; kohta += kSivu) sivut[kohta] = 0;
  return sivut[0];
}

}  // namespace

bool varaa_muistivara() {
  if (!osoiteavaruus_rajattu()) return true;
  if (!pino_varattu) {
    // The stack's growth past the limit would end the program at once, so
    // the room is first asked for as a mapping, which fails softly.
    void* koe = jarjestelma::kartoita(kPino + kKeko);
    if (koe == nullptr) return false;
    jarjestelma::pura_kartta(koe, kPino + kKeko);
    kasvata_pinoa();
    pino_varattu = true;
  }
  if (vara == nullptr) vara = std::malloc(kKeko);
  if (vara == nullptr) return false;
  // As the new handler it throws, and the allocation is not retried: the
  // block freed would be taken by it instead of by the exception.
  std::set_new_handler(heita_muistivirhe);
  return true;
}

void heita_muistivirhe() {
  std::free(vara);
  vara = nullptr;
  throw std::bad_alloc();
}
