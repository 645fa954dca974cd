#ifndef MUUNNOS_TESTS_TUKI_VALE_LIITANTA_H
#define MUUNNOS_TESTS_TUKI_VALE_LIITANTA_H

// A system for the unit tests (util/liitanta.h), in the process: what a
// read of a descriptor meets is a script of events the test writes in
// advance (bytes, a read error, a signal, a pause, the end of input), what
// is written to a descriptor is kept, and writes can be made short or fail.
// Signals are delivered as the system delivers them: to the handler
// installed through kasittele(), at once where the mask lets them through,
// and held pending until it does otherwise, so that a test sees whether the
// code holds a signal back where it must. A terminal is a descriptor given
// a mode and a size with aseta_paate(). Libraries are the real ones.
//
// A script that has run out reads as the end of input, and a wait on it
// returns at once, so a test that asks for more than it wrote ends rather
// than hangs.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "util/liitanta.h"

class ValeLiitanta : public Liitanta {
 public:
  // The events that reading kuvaaja meets, in the order added. tavut are
  // handed out as reads ask for them, no read giving bytes of two calls of
  // syota(); a signal comes at the next read or wait on kuvaaja; a pause is
  // a wait with a timeout that runs out (a wait without one, or a read,
  // passes it); tyhja() is a read of 0 bytes that is not the end, as a
  // non-canonical terminal without VMIN gives.
  void syota(int kuvaaja, std::string tavut);
  void lukuvirhe(int kuvaaja, int virhe);
  void signaali(int kuvaaja, int numero);
  void tauko(int kuvaaja);
  void tyhja(int kuvaaja);
  void lopeta(int kuvaaja);

  // Each write to kuvaaja takes at most tavuja bytes.
  void rajoita_kirjoitus(int kuvaaja, std::size_t tavuja);
  // Once jalkeen bytes have gone to kuvaaja, writes fail with virhe: kertoja
  // times, or always where kertoja is 0.
  void kirjoitusvirhe(int kuvaaja, std::size_t jalkeen, int virhe, int kertoja = 0);
  // What has been written to kuvaaja, and the writes made.
  std::string kirjoitetut(int kuvaaja) const;
  int kirjoituksia(int kuvaaja) const;
  // The waits made for room to write, and for input.
  int kirjoitusodotuksia() const { return kirjoitusodotukset; }
  int lukuodotuksia() const { return lukuodotukset; }

  void aseta_paate(int kuvaaja, const termios& tila, PaatteenKoko koko);
  termios paatteen_tila(int kuvaaja) const;

  // The signals raised with no handler to take them (the program would have
  // ended or stopped there), in order.
  const std::vector<int>& nostetut() const { return oletuksella; }
  // The signal mask as the code left it.
  sigset_t maski() const { return estetyt; }

  long lue(int kuvaaja, void* puskuri, std::size_t maara) override;
  long kirjoita(int kuvaaja, const void* tavut, std::size_t maara) override;
  int odota(int kuvaaja, short tapahtumat, int millisekunteja, const sigset_t* maski) override;
  int pidata(int miten, const sigset_t* joukko, sigset_t* ennen) override;
  int kasittele(int numero, const struct sigaction* uusi, struct sigaction* vanha) override;
  int nosta(int numero) override;
  bool onko_paate(int kuvaaja) override;
  bool hae_paatteen_tila(int kuvaaja, termios& tila) override;
  bool aseta_paatteen_tila(int kuvaaja, const termios& tila) override;
  PaatteenKoko hae_paatteen_koko(int kuvaaja) override;
  void* avaa_kirjasto(const char* nimi) override;
  void* hae_funktio(void* kirjasto, const char* nimi) override;

 private:
  enum class Laji { kTavut, kVirhe, kSignaali, kTauko, kTyhja, kLoppu };
  struct Tapahtuma {
    Laji laji;
    std::string tavut;
    int numero = 0;
  };
  struct Kohde {
    std::deque<Tapahtuma> luettavat;
    std::string kirjoitetut;
    int kirjoituksia = 0;
    std::size_t raja = 0;
    std::size_t virheen_jalkeen = 0;
    int virhe = 0;
    int virheita = 0;
    bool paate = false;
    termios tila{};
    PaatteenKoko koko;
  };

  // Delivers numero against the mask estetty: true when a handler took it
  // there, false when it was held pending or had no handler.
  bool toimita(int numero, const sigset_t& estetty);
  // Delivers the pending signals that estetty lets through; true when one
  // was taken by a handler.
  bool toimita_odottavat(const sigset_t& estetty);

  std::map<int, Kohde> kohteet;
  std::map<int, struct sigaction> kasittelijat;
  sigset_t estetyt{};
  std::vector<int> odottavat_signaalit;
  std::vector<int> oletuksella;
  int kirjoitusodotukset = 0;
  int lukuodotukset = 0;
};

#endif
