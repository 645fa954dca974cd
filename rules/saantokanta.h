#ifndef MUUNNOS_RULES_SAANTOKANTA_H
#define MUUNNOS_RULES_SAANTOKANTA_H

// The rule base: every conversion rule stored under its source and its target
// unit, with the rule for the opposite direction added while that direction
// has none. Names are ordered byte by byte, which fixes the order in which the
// route search tries neighbours and so which route, and which answer, a
// conversion gets. It is filled while a database loads and only read after.
//
// Invariants, which every sequence of calls keeps (an allocation that fails
// midway, which the rule base does not handle, may leave the last rule's
// unit without rules):
//  1. Every unit that is a key of the rule base has at least one rule.
//  2. No rule leads from a unit to itself.
//  3. No stored factor is zero or NaN; a factor given to tallenna_saanto()
//     has a finite inverse, while a stored inverse may be infinite.
//  4. For every rule from x to y there is a rule from y to x, the inverse
//     stored with it or one given for that direction, unless the inverse's
//     factor would be zero (the rule's factor is infinite).
//
// Who judges names: every rule is stored by tallenna_saanto(), which judges
// both names as unit names (onko_yksikko()) unless its caller says that they
// have been judged already. A rule of a database line always has unit names:
// jasentele_saanto() and the database checker store through it, with the
// names judged there or by the scanner that read them. lisaa_saanto() stores
// whatever names it is given.
//
// Outside rules/ the rule base is seen only through the operations below:
// storing and parsing rules, the names from a prefix, the rules from one
// unit, the rule between two units, the route and the conversion, and the
// units a unit converts to. How the maps are ordered and allocated and how
// the search keeps its state (rules/reittihaku.h) are the rule base's own;
// only the maps' types are named outside, by the benchmarks' floors
// (bench/lattiakanta.h), which build the same data model to measure what
// the rule base adds to it. The types stay in this header because the rule
// base holds its one member, the map of rule maps, by value; <deque> and
// <set> stay for the
// reference search's route and visited units, which its callers pass in.
//
// REQUIRES: a rule base, its copies and everything that reads them are used
// from one thread: the node allocator and the conversion's reused search
// state are not thread-safe. muunna() checks that it is always called from
// the same thread.

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/nimijarjestys.h"
#include "rules/saanto.h"
#include "rules/solmuvaraaja.h"

class Saantokanta {
 public:
  // Thrown by muunna() when no chain of rules joins the two units.
  class EEiReittia {
   public:
    EEiReittia(const std::string& lahtoyksikko, const std::string& tulosyksikko);
    std::string hae_lahtoyksikko() const { return lahtoyksikko; }
    std::string hae_tulosyksikko() const { return tulosyksikko; }

   private:
    std::string lahtoyksikko;
    std::string tulosyksikko;
  };

  // Why a rule is refused, in the order the tests are made; the names are
  // judged only for Nimet::arvioitavat.
  enum class Hylkays {
    ei_hylatty,
    tulos_ei_yksikko,
    lahto_ei_yksikko,
    nollakerroin,
    kaanteinen_ei_aarellinen,
    sama_yksikko
  };

  // What tallenna_saanto() did with one rule.
  struct Tallennus {
    // ei_hylatty when the rule was stored.
    Hylkays hylkays = Hylkays::ei_hylatty;
    // The rule replaced one stored earlier for the same direction.
    bool korvasi = false;
    // Its inverse was stored for the opposite direction, which had no rule.
    bool kaanteinen = false;
    bool tallennettu() const { return hylkays == Hylkays::ei_hylatty; }
  };

  // The search that muunna() runs, declared here so that it may read the
  // maps; defined in rules/reittihaku.h, which only rules/ includes.
  class Reittihaku;

  // The data model. Rules from one source unit, keyed by target unit.
  using Saantokartta = std::map<std::string, Saanto, Nimijarjestys,
                                Solmuvaraaja<std::pair<const std::string, Saanto>>>;
  // saannot[x][y] turns a value in unit x into a value in unit y.
  using Saannot = std::map<std::string, Saantokartta, Nimijarjestys,
                           Solmuvaraaja<std::pair<const std::string, Saantokartta>>>;

  // One step of a route: the rule that turns a value in lahto into a value
  // in tulos.
  struct Askel {
    std::string lahto;
    std::string tulos;
    Saanto saanto;
  };

  // What tallenna_saanto() knows of the names it is given.
  enum class Nimet {
    // To be judged: each must be a unit name, the target judged first.
    arvioitavat,
    // Judged already by the caller, or taken as they are.
    arvioidut,
  };

  Saantokanta() = default;

  // Stores the rule (kerroin, lisays) from lahto to tulos, replacing an
  // earlier one for the same direction, and its inverse while the opposite
  // direction has no rule; an inverse whose factor is zero (the inverse of an
  // infinite factor) is not stored. Refuses, changing nothing, a name that is
  // not a unit name (where nimet says they are to be judged), a zero factor,
  // a factor whose inverse is not finite, and the same unit on both sides.
  // The one way a rule enters the rule base.
  Tallennus tallenna_saanto(std::string_view lahto, std::string_view tulos, double kerroin,
                            double lisays, Nimet nimet);

  // tallenna_saanto() of names taken as they are, true when the rule was
  // stored.
  bool lisaa_saanto(std::string_view lahto, std::string_view tulos, double kerroin, double lisays);

  // True for one or more ASCII letters, optionally followed by one final
  // digit 2 or 3.
  static bool onko_yksikko(std::string_view yksikko);

  // Parses one trimmed database line, "T = k * S + a" or the alias "T = S",
  // and stores it as the rule from S to T. False for a malformed line or a
  // refused rule; the rule base is then unchanged.
  // REQUIRES: rivi holds no line feed; the loader splits lines there, and
  // the stream reading asserts it for an alias line.
  bool jasentele_saanto(std::string_view rivi);

  // jasentele_saanto() over the stream reading alone
  // (jasentele_saantorivi_virrasta()), its names always judged: its way with
  // a line the scanner leaves, and the reference that its fast path must
  // agree with.
  // REQUIRES: as jasentele_saanto().
  bool jasentele_saanto_virrasta(std::string_view rivi);

  // The reference route search, which defines the route of a conversion:
  // depth-first, neighbours in byte order of their names, from the unit at
  // the back of reitti to tulos, written with an explicit stack instead of
  // recursion. On true, reitti holds the route; on false it is as it was.
  // Every unit placed on the route at any time stays in kaydyt_yksikot.
  // REQUIRES: both containers are non-empty and the unit at the back of
  // reitti is in kaydyt_yksikot (asserted). The conversion does not
  // call it: it searches with Reittihaku, which points into the rule base
  // instead of copying names, and which the tests hold to the same model.
  bool etsi_reitti(const std::string& tulos, std::set<std::string>& kaydyt_yksikot,
                   std::deque<std::string>& reitti) const;

  // Converts arvo from lahto to tulos along the route that Reittihaku finds,
  // the route etsi_reitti() finds. Throws EEiReittia when there is none.
  double muunna(const std::string& lahto, const std::string& tulos, double arvo) const;

  // Every unit other than lahto that a route from lahto reaches, in the rule
  // base's order (byte order of the names): the units muunna() converts lahto
  // to. Found by one fresh search; empty when lahto is not a unit of the
  // rule base.
  std::vector<std::string> saavutettavat(const std::string& lahto) const;

  // The units of saavutettavat(), each with the value muunna(lahto, unit,
  // arvo) gives, bit for bit, from one search of the whole rule graph: time
  // linear in the rules, where a muunna() per unit would be quadratic.
  std::vector<std::pair<std::string, double>> muunna_kaikkiin(const std::string& lahto,
                                                              double arvo) const;

  // The route muunna() takes from lahto to tulos, one step per rule in the
  // order muunna() applies them; a unit with rules has a route of no steps
  // to itself. No value when there is no route.
  std::optional<std::vector<Askel>> hae_reitti(const std::string& lahto,
                                               const std::string& tulos) const;

  // True when yksikko is a unit of the rule base: one with rules of its own,
  // which every name hae_nimet_alkaen() lists has.
  bool onko_kannassa(std::string_view yksikko) const;

  // The units whose names begin with alku, in byte order; every unit of the
  // rule base for an empty alku.
  std::vector<std::string> hae_nimet_alkaen(std::string_view alku) const;

  // The rules from yksikko: its neighbours in byte order, each with the rule
  // that leads there. Empty exactly when yksikko is not a unit of the rule
  // base, since every unit has a rule.
  std::vector<std::pair<std::string, Saanto>> hae_naapurit(std::string_view yksikko) const;

  // The rule from lahto to tulos, if one is stored.
  std::optional<Saanto> hae_saanto(std::string_view lahto, std::string_view tulos) const;

  // The rule base's own copies of the names lahto and tulos, which a rule
  // from lahto to tulos must join: views that stay valid as long as the
  // rule base, since its nodes never move and are never removed.
  std::pair<std::string_view, std::string_view> tallennetut_nimet(std::string_view lahto,
                                                                  std::string_view tulos) const;

 private:
  static Hylkays hylkayksen_syy(std::string_view lahto, std::string_view tulos, double kerroin,
                                Nimet nimet);
  // The inverse of saanto from tulos to lahto, unless that direction has a
  // rule or the inverse's factor is zero; true when it was stored.
  bool tallenna_kaanteinen(const Nimijarjestys::Avain& lahdon_avain,
                           const Nimijarjestys::Avain& tuloksen_avain, const Saanto& saanto);

  Saannot saannot;
};

#endif
