#ifndef MUUNNOS_RULES_SAANTO_H
#define MUUNNOS_RULES_SAANTO_H

// One linear conversion rule: a value x in the rule's source unit is
// kerroin * x + lisays in its target unit. A plain value that knows nothing of
// units; the rule base stores it under its source and target names.

class Saanto {
 public:
  // Without arguments the rule is the identity.
  explicit Saanto(double kerroin = 1, double lisays = 0);

  double hae_kerroin() const { return kerroin; }
  double hae_lisays() const { return lisays; }
  void aseta_kerroin(double uusi) { kerroin = uusi; }
  void aseta_lisays(double uusi) { lisays = uusi; }

  // The rule that undoes this one: factor 1 / kerroin and addend
  // (-lisays) * (1 / kerroin). The factor is not tested; a zero factor
  // gives an infinite one.
  Saanto kaanteissaanto() const;

  // kerroin * x + lisays, rounded after the product and after the sum.
  double laske_arvo(double x) const;

 private:
  double kerroin;
  double lisays;
};

#endif
