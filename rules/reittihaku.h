#ifndef MUUNNOS_RULES_REITTIHAKU_H
#define MUUNNOS_RULES_REITTIHAKU_H

// The route search of one conversion, over a rule base that stays unchanged
// while the search object lives. It is the depth-first search of
// Saantokanta::etsi_reitti, trying neighbours in byte order of their names and
// marking a unit for the rest of the search when it is first placed on the
// route, so it finds the same route and marks the same units. Its state
// refers to the rule base instead of copying names: the route is a stack of
// positions in the rule maps, each holding the rule of its step, and the
// visited units are a hashed set of pointers to names stored in the maps.
// Every search starts afresh; nothing is carried from one to the next.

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

  explicit Reittihaku(const Saantokanta::Saannot& saannot) : saannot(saannot) {}

  // Searches from lahto to tulos. True when a route was found; the route is
  // then in hae_reitti(). Without one the route is empty.
  bool etsi(std::string_view lahto, std::string_view tulos);

  // The route of the last successful search, from lahto to tulos.
  const std::vector<Askel>& hae_reitti() const { return reitti; }

  // Every unit marked by the last search, in no particular order.
  std::vector<std::string> hae_kaydyt() const;

 private:
  // Open addressing with linear probing, kept at most half full.
  class Kaydyt {
   public:
    void tyhjenna();
    // Marks the name; false when it was marked already.
    bool lisaa(const std::string* nimi);
    std::vector<std::string> nimet() const;

   private:
    void kasvata();
    std::vector<const std::string*> paikat;
    std::size_t maara = 0;
    int bitit = 0;
  };

  bool seuraa(std::string_view tulos);
  void ohita();

  const Saantokanta::Saannot& saannot;
  std::vector<Askel> reitti;
  Kaydyt kaydyt;
};

#endif
