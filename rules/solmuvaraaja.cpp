#include "rules/solmuvaraaja.h"

#include "util/jarjestelma.h"

namespace solmuvaraaja_sisainen {

namespace {

constexpr std::size_t kSivu = std::size_t{2} << 20;

}  // namespace

void* Areena::ota(std::size_t koko, std::size_t tasaus) {
  std::uintptr_t alku = (kohta + tasaus - 1) / tasaus * tasaus;
  if (kohta == 0 || alku + koko > loppu) {
    if (!uusi(koko)) return ::operator new(koko, std::align_val_t(tasaus));
    alku = kohta;
  }
  kohta = alku + koko;
  return reinterpret_cast<void*>(alku);
}

// Maps one page more than needed and gives back what lies outside the
// aligned part, the only way to get an aligned mapping from the system.
bool Areena::uusi(std::size_t koko) {
  const std::size_t pituus = (koko + kSivu - 1) / kSivu * kSivu;
  void* kartta = jarjestelma::kartoita(pituus + kSivu);
  if (kartta == nullptr) return false;
  const auto osoite = reinterpret_cast<std::uintptr_t>(kartta);
  const std::uintptr_t tasattu = (osoite + kSivu - 1) / kSivu * kSivu;
  if (tasattu != osoite) jarjestelma::pura_kartta(kartta, tasattu - osoite);
  const std::uintptr_t yli = osoite + pituus + kSivu - (tasattu + pituus);
  if (yli != 0) jarjestelma::pura_kartta(reinterpret_cast<void*>(tasattu + pituus), yli);
  // Only advice: without huge pages the arena works as it is.
  jarjestelma::suosi_isoja_sivuja(reinterpret_cast<void*>(tasattu), pituus);
  kohta = tasattu;
  loppu = tasattu + pituus;
  return true;
}

}  // namespace solmuvaraaja_sisainen
