#ifndef MUUNNOS_RULES_SOLMUVARAAJA_H
#define MUUNNOS_RULES_SOLMUVARAAJA_H

// An allocator for the nodes of the rule base's maps. Nodes are cut from
// large blocks, one store for each node size, and a freed node is kept on
// that store's free list for the next node of its size. Compared with the
// general-purpose heap this saves its bookkeeping word and rounding on every
// node (the rule base of a million units is mostly nodes), makes adding a node
// and freeing one a matter of a free list, and packs the nodes of one map level
// close together, which keeps lookups in cache. Blocks are cut from 2 MiB
// arenas that the kernel may back with huge pages, and are never returned:
// the rule base only grows until the program ends.
//
// Stateless, so every instance is equal and maps using it copy, move and swap
// as with the standard allocator. Not thread-safe; the program has one
// thread. Under AddressSanitizer it hands every request to the standard
// allocator so that misuse of a node is still caught.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "util/asan.h"

namespace solmuvaraaja_sisainen {

// The memory every store cuts its blocks from: arenas of 2 MiB on 2 MiB
// boundaries, marked for transparent huge pages. A database of a million
// units then costs a page fault and a TLB entry per 2 MiB instead of one
// per 4 KiB; where the system offers no huge pages the arenas are ordinary
// memory, and where no arena can be mapped a block comes from the heap.
// Asked once per block of nodes, so out of line, in solmuvaraaja.cpp, with
// the system calls.
class Areena {
 public:
  static void* ota(std::size_t koko, std::size_t tasaus);

 private:
  static bool uusi(std::size_t koko);

  static inline std::uintptr_t kohta = 0;
  static inline std::uintptr_t loppu = 0;
};

// Every store cuts its nodes from blocks of kLohkonKoko bytes on boundaries
// of that size. A block begins with the address of the block before it of
// the same store, so that every block stays reachable, and with its number
// among all blocks, which numbers the nodes (numero() below).
constexpr std::size_t kLohkonKoko = std::size_t{64} << 10;
struct Lohko {
  Lohko* edellinen;
  std::uint32_t numero;
  static inline std::uint32_t lohkoja = 0;
};

// The store for nodes of one size and alignment. All state is constant-
// initialised, so it is usable during the construction and destruction of
// static objects too.
template <std::size_t Koko, std::size_t Tasaus>
class Varasto {
 public:
  static void* ota() {
    if (vapaat != nullptr) {
      Vapaa* solmu = vapaat;
      vapaat = solmu->seuraava;
      return solmu;
    }
    if (kohta == loppu) uusi_lohko();
    void* solmu = kohta;
    kohta += kPaikka;
    return solmu;
  }

  static void palauta(void* solmu) noexcept {
    Vapaa* vapaa = static_cast<Vapaa*>(solmu);
    vapaa->seuraava = vapaat;
    vapaat = vapaa;
  }

 private:
  struct Vapaa {
    Vapaa* seuraava;
  };

  static constexpr std::size_t kTasaus = Tasaus < alignof(Vapaa) ? alignof(Vapaa) : Tasaus;
  static constexpr std::size_t kKoko = Koko < sizeof(Vapaa) ? sizeof(Vapaa) : Koko;
  static constexpr std::size_t kPaikka = (kKoko + kTasaus - 1) / kTasaus * kTasaus;
  static constexpr std::size_t kAlku = (sizeof(Lohko) + kTasaus - 1) / kTasaus * kTasaus;
  static_assert(kTasaus <= kLohkonKoko / 2 && kAlku + kPaikka <= kLohkonKoko,
                "a node must fit a block");
  static constexpr std::size_t kPaikkoja = (kLohkonKoko - kAlku) / kPaikka;

  static void uusi_lohko() {
    void* muisti = Areena::ota(kLohkonKoko, kLohkonKoko);
    Lohko* lohko = static_cast<Lohko*>(muisti);
    lohko->edellinen = lohkot;
    lohko->numero = Lohko::lohkoja++;
    lohkot = lohko;
    kohta = static_cast<char*>(muisti) + kAlku;
    loppu = kohta + kPaikkoja * kPaikka;
  }

  static inline Vapaa* vapaat = nullptr;
  static inline char* kohta = nullptr;
  static inline char* loppu = nullptr;
  static inline Lohko* lohkot = nullptr;
};

constexpr bool kOmaVarasto = !kAsanKaytossa;

// Numbers for nodes, dense enough to index a table: the number of an
// address in a node is its block's number and its place in the block counted
// in steps of kRaesi bytes. Every node is larger than a step, so the same
// place in two nodes, such as the start of their values, never has the same
// number. The standard allocator's nodes, under
// AddressSanitizer, are each on a boundary of kErillinen bytes, after a
// header that holds a number counted up from the first.
constexpr std::size_t kRaesi = 32;
constexpr std::size_t kErillinen = 256;
constexpr std::size_t kErillisenAlku = 16;

class Numerot {
 public:
  static std::size_t numero(const void* solmussa) noexcept {
    const auto osoite = reinterpret_cast<std::uintptr_t>(solmussa);
    if (!kOmaVarasto) {
      return *reinterpret_cast<const std::size_t*>(osoite & ~std::uintptr_t{kErillinen - 1});
    }
    const auto* lohko = reinterpret_cast<const Lohko*>(osoite & ~std::uintptr_t{kLohkonKoko - 1});
    return std::size_t{lohko->numero} * (kLohkonKoko / kRaesi) +
           (osoite & (kLohkonKoko - 1)) / kRaesi;
  }
  // Every number given so far is below this.
  static std::size_t raja() noexcept {
    return kOmaVarasto ? std::size_t{Lohko::lohkoja} * (kLohkonKoko / kRaesi) : erillisia;
  }

  // A node of its own from the standard allocator, numbered in its header.
  static void* ota_erillinen() {
    void* muisti = ::operator new(kErillinen, std::align_val_t(kErillinen));
    *static_cast<std::size_t*>(muisti) = erillisia++;
    return static_cast<char*>(muisti) + kErillisenAlku;
  }
  static void palauta_erillinen(void* solmu) noexcept {
    ::operator delete(static_cast<char*>(solmu) - kErillisenAlku, std::align_val_t(kErillinen));
  }

 private:
  static inline std::size_t erillisia = 0;
};

}  // namespace solmuvaraaja_sisainen

// Nodes are cut at their own size and alignment, without rounding: the
// outer map's nodes (112 bytes with libstdc++) rounded up to whole 64-byte
// cache lines would cost a million-unit rule base 16 MiB more.
template <class T>
class Solmuvaraaja {
 public:
  using value_type = T;
  template <class U>
  struct rebind {
    using other = Solmuvaraaja<U>;
  };

  Solmuvaraaja() noexcept = default;
  template <class U>
  Solmuvaraaja(const Solmuvaraaja<U>&) noexcept {}

  T* allocate(std::size_t maara) {
    static_assert(kNumeroitava,
                  "a node must be numbered apart from its neighbours and fit a node of its own");
    if (maara != 1) return ota_taulukko(maara);
    if (!solmuvaraaja_sisainen::kOmaVarasto) {
      return static_cast<T*>(solmuvaraaja_sisainen::Numerot::ota_erillinen());
    }
    return static_cast<T*>(Varasto::ota());
  }

  void deallocate(T* osoite, std::size_t maara) noexcept {
    if (maara != 1) {
      ::operator delete(osoite, std::align_val_t(alignof(T)));
    } else if (!solmuvaraaja_sisainen::kOmaVarasto) {
      solmuvaraaja_sisainen::Numerot::palauta_erillinen(osoite);
    } else {
      Varasto::palauta(osoite);
    }
  }

  // A number for the node that holds the object at solmussa, which must lie
  // within a node of some Solmuvaraaja: below raja(), and not the number of
  // the same place (the start of the value, say) in any other living node.
  // Numbers are dense enough for a table indexed by them: a bit per 32
  // bytes of nodes.
  static std::size_t numero(const void* solmussa) noexcept {
    return solmuvaraaja_sisainen::Numerot::numero(solmussa);
  }
  static std::size_t raja() noexcept { return solmuvaraaja_sisainen::Numerot::raja(); }

  template <class U>
  bool operator==(const Solmuvaraaja<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const Solmuvaraaja<U>&) const noexcept {
    return false;
  }

 private:
  using Varasto = solmuvaraaja_sisainen::Varasto<sizeof(T), alignof(T)>;
  // An array, which the maps never ask for, from the global operator new as
  // std::allocator takes it: written out so that this header, which every
  // user of the rule base includes, does not need <memory>.
  static T* ota_taulukko(std::size_t maara) {
    if (maara > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(::operator new(maara * sizeof(T), std::align_val_t(alignof(T))));
  }
  // Checked where nodes are made: libc++ also rebinds the allocator to its
  // small node base type, of which it never allocates one.
  static constexpr bool kNumeroitava = sizeof(T) > solmuvaraaja_sisainen::kRaesi &&
                                       sizeof(T) + solmuvaraaja_sisainen::kErillisenAlku
                                           <= solmuvaraaja_sisainen::kErillinen
                                       && alignof(T) <= solmuvaraaja_sisainen::kErillisenAlku;
};

#endif
