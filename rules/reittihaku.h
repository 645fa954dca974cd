#ifndef MUUNNOS_RULES_REITTIHAKU_H
#define MUUNNOS_RULES_REITTIHAKU_H

// The route search of one conversion, over a rule base that stays unchanged
// while the search object lives. It is the depth-first search of
// Saantokanta::etsi_reitti, trying neighbours in byte order of their names and
// marking a unit for the rest of the search when it is first placed on the
// route, so it finds the same route and marks the same units. Its state
// refers to the rule base instead of copying names: the route is a stack of
// positions in the rule maps, each holding the rule of its step, and a unit
// is marked by the address of its name as stored in the outer map, so
// marking is a pointer hash and recognising the target a pointer compare.
// Every search starts afresh; only the storage of its state may be reused.
// It belongs to the rule base: code outside rules/ asks Saantokanta for a
// route.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/saantokanta.h"

class Reittihaku {
 public:
  // One unit of the route: its entry in the rule base and, unless it is the
  // last unit, the entry of its rule map that leads to the next unit.
  struct Askel {
    const Saantokanta::Saannot::value_type* yksikko;
    Saantokanta::Saantokartta::const_iterator seuraava;
    // Entries of the rule map from seuraava on: the last one is recognised
    // without stepping the iterator past it, a climb to the map's root.
    std::size_t jaljella;
  };

  // The storage of a search's state. Kept from one search to the next, it
  // spares each search its allocations and the clearing of a whole table:
  // a search unmarks only the slots the one before it set.
  class Tyotila {
   private:
    friend class Reittihaku;
    // Open addressing with linear probing, kept at most half full, and the
    // slots in use, in the order they were set.
    class Merkinnat {
     public:
      void tyhjenna();
      // Marks the unit; false when it was marked already. Defined where the
      // search uses it, to be inlined there.
      inline bool lisaa(const std::string* avain);
      std::vector<std::string> nimet() const;

     private:
      void kasvata();
      std::vector<const std::string*> paikat;
      std::vector<std::uint32_t> kaytetyt;
      int bitit = 0;
    };

    std::vector<Askel> reitti;
    Merkinnat merkinnat;
    // Units reached only through rules stored one way, which have no entry
    // of their own to mark: their names as stored in the rule maps that
    // lead to them, once for every such rule tried.
    std::vector<const std::string*> umpikujat;
  };

  // A search with storage of its own.
  explicit Reittihaku(const Saantokanta& kanta) : saannot(kanta.saannot), tila(oma) {}
  // A search in storage that outlives it, for the next search to reuse.
  Reittihaku(const Saantokanta& kanta, Tyotila& tila) : saannot(kanta.saannot), tila(tila) {}
  Reittihaku(const Reittihaku&) = delete;
  Reittihaku& operator=(const Reittihaku&) = delete;

  // Searches from lahto to tulos. True when a route was found; the route is
  // then in hae_reitti(). Without one the route is empty.
  bool etsi(std::string_view lahto, std::string_view tulos);

  // The route of the last successful search, from lahto to tulos.
  const std::vector<Askel>& hae_reitti() const { return tila.reitti; }

  // Every unit marked by the last search, in no particular order.
  std::vector<std::string> hae_kaydyt() const;

 private:
  bool seuraa(const Saantokanta::Saannot::value_type* kohde);
  void ohita();

  const Saantokanta::Saannot& saannot;
  Tyotila oma;
  Tyotila& tila;
};

#endif
