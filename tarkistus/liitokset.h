#ifndef MUUNNOS_TARKISTUS_LIITOKSET_H
#define MUUNNOS_TARKISTUS_LIITOKSET_H

// Which units the rules taken so far have joined, as disjoint sets with path
// halving and union by size: nearly constant time a rule. Units are numbered
// from 0; the checker's books add them as they first appear, the group check
// knows them all at the start. Which unit stands for a set is the
// structure's own: callers ask only whether a rule joined two sets. Each
// set also sums the weights of the rules taken into it.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class Liitokset {
 public:
  // The units 0 .. yksikoita - 1, each a set of its own.
  explicit Liitokset(std::size_t yksikoita = 0) {
    for (std::size_t u = 0; u < yksikoita; ++u) lisaa();
  }

  // A unit of its own, numbered after the last one.
  void lisaa() {
    vanhemmat.push_back(static_cast<std::uint32_t>(vanhemmat.size()));
    koot.push_back(1);
    painot.push_back(0);
  }

  // Joins the sets of a and b, adding paino to the joined set's weight;
  // false when they were one set already.
  // REQUIRES: a and b are units added before.
  bool liita(std::uint32_t a, std::uint32_t b, double paino = 0) {
    a = edustaja(a);
    b = edustaja(b);
    painot[a] += paino;
    if (a == b) return false;
    if (koot[a] < koot[b]) std::swap(a, b);
    vanhemmat[b] = a;
    koot[a] += koot[b];
    painot[a] += painot[b];
    return true;
  }

  // The sum of the weights of the set of u.
  double paino(std::uint32_t u) { return painot[edustaja(u)]; }

 private:
  std::uint32_t edustaja(std::uint32_t u) {
    while (vanhemmat[u] != u) u = vanhemmat[u] = vanhemmat[vanhemmat[u]];
    return u;
  }

  std::vector<std::uint32_t> vanhemmat;
  std::vector<std::size_t> koot;
  std::vector<double> painot;
};

#endif
