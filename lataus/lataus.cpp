#include "lataus/lataus.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include "lataus/aloitus.h"
#include "lataus/virhe.h"
#include "util/jarjestelma.h"
#include "util/liitanta.h"
#include "util/muistivara.h"
#include "util/nakyva.h"
#include "util/teksti.h"

namespace {

std::size_t raja = 0;

bool onko_kommentti(std::string_view rivi) {
  return rivi.size() >= 2 && rivi.compare(0, 2, "//") == 0;
}

// At a terminal the error line is followed by the path and the reason.
void ilmoita_avausvirhe(const char* polku, int virhenumero) {
  ilmoita_virhe("tietokannan avaaminen epäonnistui");
  if (onko_paatteelle(std::cerr)) kirjoita_virheisiin(avausvirheen_syy(polku, virhenumero));
}

// Memory for the file's bytes, mapped from the system rather than taken
// from malloc: freeing a block this large would raise malloc's threshold for
// mapping large blocks, and the large tables that a search takes from the
// heap after the load would then stay resident after they are freed.
class Puskuri {
 public:
  explicit Puskuri(Liitanta& liitanta) : liitanta(liitanta) {}
  Puskuri(const Puskuri&) = delete;
  Puskuri& operator=(const Puskuri&) = delete;
  ~Puskuri() {
    if (alku != nullptr) jarjestelma::pura_kartta(alku, koko);
  }

  // Grows the buffer to uusi bytes, keeping what it holds; false when uusi
  // is beyond the limit or the system gives no more. A first buffer that
  // the next read fills whole (taytetaan: the file's known size) has its
  // pages in place at once.
  bool kasvata(std::size_t uusi, bool taytetaan = false) {
    if (uusi > puskurin_raja()) return false;
    void* paikka = alku != nullptr ? jarjestelma::kasvata_kartta(alku, koko, uusi)
                   : taytetaan     ? jarjestelma::kartoita_valmiiksi(uusi)
                                   : jarjestelma::kartoita(uusi);
    if (paikka == nullptr) return false;
    alku = static_cast<char*>(paikka);
    koko = uusi;
    return true;
  }

  char* data() const { return alku; }
  std::size_t tila() const { return koko; }

  // Gives the whole pages before asti back to the system, once a megabyte
  // of them has gathered: the lines there have been handled, and a file of
  // a million rules would otherwise add its size to the peak of the load.
  // Called for every line, so the test of a line is one comparison: the
  // page size is asked only once a megabyte has been read.
  void vapauta(std::size_t asti) {
    if (asti < vapautettu + kVapautusvali) return;
    if (sivu == 0) sivu = liitanta.sivun_koko();
    asti = asti / sivu * sivu;
    if (asti < vapautettu + kVapautusvali) return;
    jarjestelma::luovu_sivuista(alku + vapautettu, asti - vapautettu);
    vapautettu = asti;
  }

 private:
  static constexpr std::size_t kVapautusvali = std::size_t{1} << 20;
  Liitanta& liitanta;
  std::size_t sivu = 0;
  char* alku = nullptr;
  std::size_t koko = 0;
  std::size_t vapautettu = 0;
};

// Reads from kuvaaja until the end, growing the buffer as needed, and sets
// pituus to the bytes read. False on a read error, such as reading a
// directory; throws std::bad_alloc when no memory is left for the buffer.
bool lue_loppuun(Liitanta& liitanta, int kuvaaja, Puskuri& puskuri, std::size_t& pituus) {
  pituus = 0;
  for (;;) {
    if (pituus == puskuri.tila() &&
        !puskuri.kasvata(
            std::min(puskuri.tila() * 2 + 65536, std::max(puskurin_raja(), puskuri.tila() + 1)))) {
      heita_muistivirhe();
    }
    const long saatu =
        lue_saatavilla(liitanta, kuvaaja, puskuri.data() + pituus, puskuri.tila() - pituus);
    if (saatu == 0) return true;
    if (saatu < 0) return false;
    pituus += static_cast<std::size_t>(saatu);
  }
}

// The whole file at once: for a regular file, whose size is known, one read
// of all of it and the read that finds the end; for anything else, such as
// a pipe, reads until the end, the buffer growing as they fill it. The lines
// are then views of the buffer, where a stream and getline() would copy
// every byte twice more, into the stream's buffer and into the line.
bool lue_tiedosto(Liitanta& liitanta, const char* polku, Puskuri& puskuri, std::size_t& pituus) {
  // Closes the file on every way out, std::bad_alloc included.
  struct Kuvaaja {
    ~Kuvaaja() {
      if (numero >= 0) liitanta.sulje(numero);
    }
    Liitanta& liitanta;
    int numero;
  } kuvaaja{liitanta, liitanta.avaa_luettavaksi(polku)};
  if (kuvaaja.numero < 0) return false;
  Tiedostotiedot tiedot;
  if (liitanta.hae_tiedot(kuvaaja.numero, tiedot) && tiedot.tavallinen &&
      !puskuri.kasvata(tiedot.koko + 1, true)) {
    heita_muistivirhe();
  }
  return lue_loppuun(liitanta, kuvaaja.numero, puskuri, pituus);
}

// kay_saantorivit() up to memory running out.
template <class Kasittelija>
bool kay_tiedoston_rivit(Liitanta& liitanta, const char* polku, Kasittelija& kasittele,
                         std::size_t& riveja) {
  riveja = 0;
  Puskuri puskuri(liitanta);
  std::size_t pituus = 0;
  // A file that opens but cannot be read, such as a directory, must not pass
  // for an empty database.
  if (!lue_tiedosto(liitanta, polku, puskuri, pituus)) {
    // The descriptor's close() on the way out leaves errno as it was.
    ilmoita_avausvirhe(polku, errno);
    return false;
  }
  const std::string_view sisalto(puskuri.data(), pituus);
  std::size_t alku = 0;
  while (alku < sisalto.size()) {
    std::size_t loppu = sisalto.find('\n', alku);
    if (loppu == std::string_view::npos) loppu = sisalto.size();
    const std::string_view luettu(sisalto.data() + alku, loppu - alku);
    alku = loppu + 1;
    ++riveja;
    const std::string_view rajattu = karsi_valit(luettu);
    if (rajattu.empty() || onko_kommentti(rajattu)) continue;
    kasittele(riveja, luettu, rajattu);
    puskuri.vapauta(alku);
  }
  return true;
}

// Reads the file and hands every rule line to kasittele as views of the
// line as read and of the trimmed line, counting in riveja every line, the
// skipped ones too. The one reading and cutting of a database file, behind
// both lue_saantorivit() and lue_kanta(). Memory running out, here or in
// kasittele, ends the load with its error line; what was stored stays.
template <class Kasittelija>
bool kay_saantorivit(Liitanta& liitanta, const char* polku, Kasittelija&& kasittele,
                     std::size_t& riveja) {
  try {
    return kay_tiedoston_rivit(liitanta, polku, kasittele, riveja);
  } catch (const std::bad_alloc&) {
    ilmoita_muistivirhe();
    return false;
  }
}
}  // namespace

std::size_t puskurin_raja() {
  if (raja == 0) {
    const std::size_t muisti = jarjestelma::fyysinen_muisti();
    raja = muisti == 0 ? static_cast<std::size_t>(-1) : muisti / 2;
  }
  return raja;
}

void aseta_puskurin_raja(std::size_t tavuja) { raja = tavuja; }

// The lines are handed over where they stand in the file's buffer: a copy
// of a line of many megabytes would add its size to the peak.
bool lue_saantorivit(const char* polku, const Rivinkasittelija& kasittele, std::size_t& riveja,
                     Liitanta& liitanta) {
  return kay_saantorivit(liitanta, polku, kasittele, riveja);
}

// Nothing is copied: the rule base reads the trimmed line where it stands
// in the file's buffer and copies a name only into a new node.
bool lue_kanta(Saantokanta& kanta, const char* polku, Liitanta& liitanta) {
  std::size_t riveja = 0;
  return kay_saantorivit(
      liitanta, polku,
      [&](std::size_t rivinumero, std::string_view luettu, std::string_view rajattu) {
        if (kanta.jasentele_saanto(rajattu)) return;
        ilmoita_rivivirhe("tietokannassa virheellinen rivi", luettu);
        // At a terminal: where the line is and how to see what is wrong.
        if (onko_paatteelle(std::cerr)) {
          kirjoita_virheisiin(hylatyn_rivin_vihje(polku, rivinumero, luettu));
        }
      },
      riveja);
}
