#include "rules/saanto.h"

Saanto::Saanto(double kerroin, double lisays) : kerroin(kerroin), lisays(lisays) {}

Saanto Saanto::kaanteissaanto() const {
  const double kaanteinen = 1 / kerroin;
  // Negating first and multiplying by the new factor, not dividing by the
  // old one: the two can differ in the last bit.
  return Saanto(kaanteinen, -lisays * kaanteinen);
}

double Saanto::laske_arvo(double x) const {
  const double tulo = kerroin * x;
  return tulo + lisays;
}
