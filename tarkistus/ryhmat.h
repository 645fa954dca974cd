#ifndef MUUNNOS_TARKISTUS_RYHMAT_H
#define MUUNNOS_TARKISTUS_RYHMAT_H

// Whether the rules within each connected group of units agree, in time
// nearly linear in units and rules: a spanning forest, grown from the rules
// in the order given, expresses every unit as a linear function of its
// group's root, and each rule that closed a cycle is tested against the
// functions of its two units. A rule that disagrees is reported with the
// forest's route between its units, made of rules that come before it; no
// route is ever enumerated. The same functions tell each group whose units
// lie further apart than a double's range.

#include <cstddef>
#include <cstdint>
#include <vector>

// One rule between two different units, numbered from 0: a value in tulos is
// kerroin times the value in lahto plus lisays. At most one per pair.
struct Yhteys {
  std::uint32_t lahto = 0;
  std::uint32_t tulos = 0;
  double kerroin = 1;
  double lisays = 0;
};

// The forest's route between the two units of a rule, from its lahto to its
// tulos. yksikot has one unit more than yhteydet has rules. A long route is
// shortened to the twelve steps nearest its two ends, shared between the ends
// as their depths in the forest allow: katko is then the index in yksikot of
// the first unit after the gap, and the rules after the gap begin at
// katko - 1 in yhteydet (there may be none); otherwise katko is 0.
struct Reitti {
  std::vector<std::uint32_t> yksikot;
  std::vector<std::size_t> yhteydet;
  std::size_t katko = 0;
};

// A rule that the rest of its group contradicts: the rule its route gives,
// as a rule from the same lahto to the same tulos, in the extended precision
// and range it was computed in (a route's factor may lie beyond a double's),
// which of its two numbers differ from the rule's beyond the tolerance (the
// other one agrees within rounding), and the route.
struct Ristiriita {
  std::size_t yhteys = 0;
  long double kerroin = 1;
  long double lisays = 0;
  bool kerroin_eroaa = true;
  bool lisays_eroaa = true;
  Reitti reitti;
};

// A group whose units lie further apart than a double's range: the factor
// from lahto to tulos, the group's units with the smallest and the largest
// factor against its root, exceeds the largest double, in long double.
struct Ylivuoto {
  std::uint32_t lahto = 0;
  std::uint32_t tulos = 0;
};

struct Ryhmatulos {
  std::size_t ryhmia = 0;
  std::vector<Ristiriita> ristiriidat;
  // At most one per group, in the order of the groups' roots.
  std::vector<Ylivuoto> ylivuodot;
};

// Rules whose factor or addend differ from their route's by more than this,
// relative to the magnitudes that went into them, disagree.
constexpr double kRyhmatoleranssi = 1e-9;

// Checks every group of the units 0 .. yksikoita - 1 joined by yhteydet. A
// rule joins the forest when the rules before it have not joined its two
// units, so of a cycle that disagrees, the rule reported is the last one
// given; each group's functions are rooted at its lowest-numbered unit.
// Contradictions come in the order of their rules. A rule whose route's
// values leave the range of long double is not compared, and a group whose
// factors do is not told to overflow.
Ryhmatulos tarkista_ryhmat(std::size_t yksikoita, const std::vector<Yhteys>& yhteydet);

#endif
