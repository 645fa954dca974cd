#ifndef MUUNNOS_RULES_REITTIHAKU_H
#define MUUNNOS_RULES_REITTIHAKU_H

// The route search of one conversion, over a rule base that stays unchanged
// while the search object lives. It is the depth-first search of
// Saantokanta::etsi_reitti, trying neighbours in byte order of their names and
// marking a unit for the rest of the search when it is first placed on the
// route, so it finds the same route and marks the same units. Its state
// refers to the rule base instead of copying names: the route is a stack of
// positions in the rule maps, each holding the rule of its step, 16 bytes a
// unit; a unit is marked by a bit indexed by the number of its node in the
// node allocator's blocks, and the target is recognised by its node's
// address. Every search starts afresh; only the storage of its state may be
// reused, and the storage that a long route took is given back to the
// system when the search object goes.
// It is a class of the rule base, which declares it and so lets it read the
// maps, and its header is private to rules/: only the rule base and the
// tests beside it include it, since its state points into the rule base's
// maps. Code outside rules/ asks Saantokanta for a route.
//
// REQUIRES: the rule base is not changed while a search object lives, and
// the storage given to the second constructor serves one search at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/saantokanta.h"

class Saantokanta::Reittihaku {
 public:
  // One unit of the route: its entry in the rule base and, unless it is the
  // last unit, the entry of its rule map that leads to the next unit; the
  // last unit's is the end of its rule map.
  struct Askel {
    const Saantokanta::Saannot::value_type* yksikko;
    Saantokanta::Saantokartta::const_iterator seuraava;
  };

  // The storage of a search's state. Kept from one search to the next, it
  // spares each search its allocations and the clearing of a whole table:
  // a search clears only the words of marks the one before it set.
  class Tyotila {
   private:
    friend class Saantokanta::Reittihaku;
    // A bit for every node number the allocator has given, and the words
    // that have a bit set, each once.
    class Merkinnat {
     public:
      // Clears the marks and makes room for every node number below raja.
      void tyhjenna(std::size_t raja);
      // Marks the unit; false when it was marked already. Defined where the
      // search uses it, to be inlined there.
      inline bool lisaa(std::size_t numero);
      // At least as many as the units marked.
      std::size_t enintaan() const { return 64 * asetetut.size(); }

     private:
      std::vector<std::uint64_t> bitit;
      std::vector<std::uint32_t> asetetut;
    };

    // Gives back the buffers that a long route or a long list made large.
    // Called when the search object goes.
    void vapauta_suuret();

    std::vector<Askel> reitti;
    Merkinnat merkinnat;
    // Every unit marked, in the order marked, where the search is asked to
    // list them (hae_kaydyt(), hae_arvot()): with its depth on the route and
    // the rule that led to it. In a depth-first search's order of marking,
    // a unit's predecessor on its route is the last unit marked before it
    // one step less deep.
    struct Merkitty {
      const std::string* nimi;
      const Saanto* saanto;  // nullptr for the source unit
      std::size_t syvyys;
    };
    bool listataan = false;
    std::vector<Merkitty> kaydyt;
    // Units reached only through rules stored one way, which have no entry
    // of their own to mark: where the search lists, their names as stored
    // in the rule maps that lead to them, once for every such rule tried.
    std::vector<const std::string*> umpikujat;
  };

  // A search with storage of its own, which lists the units it marks.
  explicit Reittihaku(const Saantokanta& kanta);
  // A search in storage that outlives it, for the next search to reuse.
  Reittihaku(const Saantokanta& kanta, Tyotila& tila) : saannot(kanta.saannot), tila(tila) {}
  ~Reittihaku() { tila.vapauta_suuret(); }
  Reittihaku(const Reittihaku&) = delete;
  Reittihaku& operator=(const Reittihaku&) = delete;

  // Searches from lahto to tulos. True when a route was found; the route is
  // then in hae_reitti(). Without one the route is empty.
  bool etsi(std::string_view lahto, std::string_view tulos);

  // The route of the last successful search, from lahto to tulos.
  const std::vector<Askel>& hae_reitti() const { return tila.reitti; }

  // Every unit marked by the last search, in no particular order; only for
  // a search with storage of its own.
  std::vector<std::string> hae_kaydyt() const;

  // For every unit with an entry of its own that the last search marked, in
  // the order marked, the value arvo in the source unit has there, computed
  // by the rules along the unit's route in the order muunna() applies them:
  // the route a search for that unit finds, since such a search is the same
  // search up to the moment it marks the unit. Only for a search with
  // storage of its own.
  std::vector<std::pair<std::string, double>> hae_arvot(double arvo) const;

 private:
  // The search from alku, whose entry was found, on; Listaa as the storage's
  // listataan, decided once for the whole search.
  template <bool Listaa>
  bool etsi_alusta(const Saantokanta::Saannot::value_type* alku, std::string_view tulos);
  template <bool Listaa>
  bool seuraa(const Saantokanta::Saannot::value_type* kohde);
  template <bool Listaa>
  bool merkitse(const Saantokanta::Saannot::value_type* yksikko, const Saanto* saanto);

  const Saantokanta::Saannot& saannot;
  Tyotila oma;
  Tyotila& tila;
};

#endif
