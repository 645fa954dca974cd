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
// Files live in memory, by path: what avaa_luettavaksi() opens, stat()
// and access() tell, and avaa_valiaikainen() makes, with the faults a test
// sets on them. Their descriptors are numbered from kEnsimmainenAvattu up,
// in the order opened, apart from the script's.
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
  // non-canonical terminal without VMIN gives; mitoita() is a new window
  // size of the terminal kuvaaja, taken where the script reaches it, with
  // the SIGWINCH it brings.
  void syota(int kuvaaja, std::string tavut);
  void lukuvirhe(int kuvaaja, int virhe);
  void signaali(int kuvaaja, int numero);
  void mitoita(int kuvaaja, PaatteenKoko koko);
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

  static constexpr int kEnsimmainenAvattu = 100;
  // A pipe's reads give at most this many bytes each, as its writer's
  // writes came.
  static constexpr std::size_t kPutkenLuku = 4096;
  // The path of the temporary files: each avaa_valiaikainen() makes it
  // anew, empty, and the faults set on the path apply to it.
  static constexpr const char* kValiaikainen = "(valiaikainen)";

  // A regular file that holds sisalto; a pipe-like file, whose size is not
  // told and which cannot be positioned; a directory, which opens but whose
  // reads fail with EISDIR.
  void tiedosto(const std::string& polku, std::string sisalto);
  void putki(const std::string& polku, std::string sisalto);
  void hakemisto(const std::string& polku);
  // open() and access() of polku fail with virhe; stat() tells a regular
  // file unless virhe is ENOENT or ENOTDIR. A path never named is ENOENT.
  void avausvirhe(const std::string& polku, int virhe);
  // Reads of polku give the bytes before kohta, then fail with virhe.
  void lukuvirhe_kohdassa(const std::string& polku, std::size_t kohta, int virhe);
  // Writes to polku take the bytes up to kohta, then fail with virhe (a full
  // disk: ENOSPC).
  void kirjoitusvirhe_kohdassa(const std::string& polku, std::size_t kohta, int virhe);
  // siirry() on polku fails with virhe.
  void siirtovirhe(const std::string& polku, int virhe);
  // What polku's file holds, and the file descriptors not closed yet.
  std::string sisalto(const std::string& polku) const;
  std::size_t avoimia() const { return avoimet.size(); }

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
  int avaa_luettavaksi(const char* polku) override;
  int avaa_valiaikainen() override;
  int sulje(int kuvaaja) override;
  off_t siirry(int kuvaaja, off_t kohta) override;
  bool hae_tiedot(int kuvaaja, Tiedostotiedot& tiedot) override;
  bool hae_polun_tiedot(const char* polku, Tiedostotiedot& tiedot) override;
  bool onko_luettava(const char* polku) override;
  std::size_t sivun_koko() override { return 4096; }

 private:
  enum class Laji { kTavut, kVirhe, kSignaali, kKoko, kTauko, kTyhja, kLoppu };
  struct Tapahtuma {
    Laji laji;
    std::string tavut;
    int numero = 0;
    PaatteenKoko koko{};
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

  enum class Tiedostolaji { kTavallinen, kPutki, kHakemisto };
  struct Tiedosto {
    Tiedostolaji laji = Tiedostolaji::kTavallinen;
    std::string sisalto;
    int avausvirhe = 0;
    std::size_t lukuraja = static_cast<std::size_t>(-1);
    int lukuvirhe = 0;
    std::size_t kirjoitusraja = static_cast<std::size_t>(-1);
    int kirjoitusvirhe = 0;
    int siirtovirhe = 0;
  };
  struct Avoin {
    std::string polku;
    std::size_t kohta = 0;
    bool kirjoitettava = false;
  };

  long lue_tiedostosta(Avoin& avoin, void* puskuri, std::size_t maara);
  long kirjoita_tiedostoon(Avoin& avoin, const void* tavut, std::size_t maara);
  // The file at polku, or null with errno where none can be opened there.
  Tiedosto* loyda(const std::string& polku);
  int avaa(std::string polku, bool kirjoitettava);
  // What fstat() tells of tiedosto, or of a descriptor that is none.
  static void kerro(const Tiedosto* tiedosto, Tiedostotiedot& tiedot);

  // Delivers numero against the mask estetty: true when a handler took it
  // there, false when it was held pending or had no handler.
  void ota_koko(int kuvaaja, Tapahtuma& koko);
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
  std::map<std::string, Tiedosto> tiedostot;
  std::map<int, Avoin> avoimet;
  int seuraava_kuvaaja = kEnsimmainenAvattu;
};

#endif
