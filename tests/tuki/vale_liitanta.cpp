/*
 * Answers reads, writes, waits, signals, terminal queries and file calls from memory, so that a
 * test decides what happens and in which order. A descriptor found in avoimet is a file held in
 * tiedostot; others are scripted through kohteet, whose queue of events lue() and odota() take
 * from the front. Signals go through toimita(), which runs the handler set with kasittele(), holds
 * the signal back while it is blocked, or records that its default action was due. pidata()
 * changes the blocked set estetyt. Only library lookups are passed on to the real system.
 */
#include "tests/tuki/vale_liitanta.h"

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

void ValeLiitanta::syota(int kuvaaja, std::string tavut) {
  // An empty string is not queued, since lue() would return 0 for it, which reads as end of input.
  if (!tavut.empty()) kohteet[kuvaaja].luettavat.push_back({Laji::kTavut, std::move(tavut), 0});
}

void ValeLiitanta::lukuvirhe(int kuvaaja, int virhe) {
  kohteet[kuvaaja].luettavat.push_back({Laji::kVirhe, {}, virhe});
}

void ValeLiitanta::signaali(int kuvaaja, int numero) {
  kohteet[kuvaaja].luettavat.push_back({Laji::kSignaali, {}, numero});
}

void ValeLiitanta::mitoita(int kuvaaja, PaatteenKoko koko) {
  kohteet[kuvaaja].luettavat.push_back({Laji::kKoko, {}, SIGWINCH, koko});
}

void ValeLiitanta::tauko(int kuvaaja) { kohteet[kuvaaja].luettavat.push_back({Laji::kTauko, {}, 0}); }

void ValeLiitanta::tyhja(int kuvaaja) { kohteet[kuvaaja].luettavat.push_back({Laji::kTyhja, {}, 0}); }

void ValeLiitanta::lopeta(int kuvaaja) { kohteet[kuvaaja].luettavat.push_back({Laji::kLoppu, {}, 0}); }

void ValeLiitanta::rajoita_kirjoitus(int kuvaaja, std::size_t tavuja) {
  kohteet[kuvaaja].raja = tavuja;
}

void ValeLiitanta::kirjoitusvirhe(int kuvaaja, std::size_t jalkeen, int virhe, int kertoja) {
  Kohde& kohde = kohteet[kuvaaja];
  kohde.virheen_jalkeen = jalkeen;
  kohde.virhe = virhe;
  // A count of 0 asks for an error that does not go away: -1 is not counted down in kirjoita().
  kohde.virheita = kertoja == 0 ? -1 : kertoja;
}

std::string ValeLiitanta::kirjoitetut(int kuvaaja) const {
  const auto kohde = kohteet.find(kuvaaja);
  return kohde == kohteet.end() ? std::string() : kohde->second.kirjoitetut;
}

int ValeLiitanta::kirjoituksia(int kuvaaja) const {
  const auto kohde = kohteet.find(kuvaaja);
  return kohde == kohteet.end() ? 0 : kohde->second.kirjoituksia;
}

void ValeLiitanta::aseta_paate(int kuvaaja, const termios& tila, PaatteenKoko koko) {
  Kohde& kohde = kohteet[kuvaaja];
  kohde.paate = true;
  kohde.tila = tila;
  kohde.koko = koko;
}

termios ValeLiitanta::paatteen_tila(int kuvaaja) const {
  const auto kohde = kohteet.find(kuvaaja);
  return kohde == kohteet.end() ? termios{} : kohde->second.tila;
}

// Returns true only when a handler ran, which is what makes lue() and odota() fail with EINTR.
bool ValeLiitanta::toimita(int numero, const sigset_t& estetty) {
  if (sigismember(&estetty, numero) == 1) {
    // A blocked signal is kept once however often it comes, as the system does with standard
    // signals.
    if (std::find(odottavat_signaalit.begin(), odottavat_signaalit.end(), numero) ==
        odottavat_signaalit.end()) {
      odottavat_signaalit.push_back(numero);
    }
    return false;
  }
  const auto kasittelija = kasittelijat.find(numero);
  if (kasittelija == kasittelijat.end() || kasittelija->second.sa_handler == SIG_DFL) {
    // The default action could end the test itself, so it is only written down.
    oletuksella.push_back(numero);
    return false;
  }
  if (kasittelija->second.sa_handler == SIG_IGN) return false;
  kasittelija->second.sa_handler(numero);
  return true;
}

bool ValeLiitanta::toimita_odottavat(const sigset_t& estetty) {
  bool otettu = false;
  for (std::size_t i = 0; i < odottavat_signaalit.size();) {
    const int numero = odottavat_signaalit[i];
    // The index moves on only past a signal that stays; erasing one brings the next to the same
    // index. With 2 and 15 waiting and neither blocked, both are taken at index 0.
    if (sigismember(&estetty, numero) == 1) {
      ++i;
      continue;
    }
    odottavat_signaalit.erase(odottavat_signaalit.begin() + static_cast<std::ptrdiff_t>(i));
    // toimita() stands first so that it is called even when otettu is already true; the other way
    // round, later signals would be erased undelivered.
    otettu = toimita(numero, estetty) || otettu;
  }
  return otettu;
}

// The terminal has its new size before its SIGWINCH comes, as the system
// changes it before it sends the signal.
void ValeLiitanta::ota_koko(int kuvaaja, Tapahtuma& koko) {
  kohteet[kuvaaja].koko = koko.koko;
  // The event stays at the front of the queue, now as the SIGWINCH that mitoita() stored in it,
  // and the caller handles it as any other signal.
  koko.laji = Laji::kSignaali;
}

long ValeLiitanta::lue(int kuvaaja, void* puskuri, std::size_t maara) {
  const auto avoin = avoimet.find(kuvaaja);
  if (avoin != avoimet.end()) return lue_tiedostosta(avoin->second, puskuri, maara);
  std::deque<Tapahtuma>& luettavat = kohteet[kuvaaja].luettavat;
  for (;;) {
    // A descriptor with nothing queued, or never scripted, is at its end.
    if (luettavat.empty()) return 0;
    Tapahtuma& seuraava = luettavat.front();
    switch (seuraava.laji) {
      case Laji::kTavut: {
        // A read takes from one event only and leaves what does not fit: "abcde" read two bytes at
        // a time gives "ab", "cd" and "e", even if more bytes are queued behind.
        const std::size_t annettu = std::min(maara, seuraava.tavut.size());
        std::memcpy(puskuri, seuraava.tavut.data(), annettu);
        seuraava.tavut.erase(0, annettu);
        if (seuraava.tavut.empty()) luettavat.pop_front();
        return static_cast<long>(annettu);
      }
      case Laji::kVirhe: {
        errno = seuraava.numero;
        luettavat.pop_front();
        return -1;
      }
      case Laji::kKoko:
        ota_koko(kuvaaja, seuraava);
        continue;
      case Laji::kSignaali: {
        const int numero = seuraava.numero;
        luettavat.pop_front();
        // A signal that is blocked, ignored or left to its default does not interrupt the read,
        // which goes on to the next event.
        if (toimita(numero, estetyt)) {
          errno = EINTR;
          return -1;
        }
        continue;
      }
      case Laji::kTauko:
        luettavat.pop_front();
        continue;
      case Laji::kTyhja:
        luettavat.pop_front();
        return 0;
      case Laji::kLoppu:
        // The end stays in the queue, so later reads find it again, whereas kTyhja gives 0 just
        // once.
        return 0;
    }
  }
}

long ValeLiitanta::kirjoita(int kuvaaja, const void* tavut, std::size_t maara) {
  const auto avoin = avoimet.find(kuvaaja);
  if (avoin != avoimet.end()) return kirjoita_tiedostoon(avoin->second, tavut, maara);
  Kohde& kohde = kohteet[kuvaaja];
  // Takes bytes up to virheen_jalkeen, then fails. With that at 4, one error and no other limit,
  // writing 6 bytes to a fresh descriptor takes 4, the next call fails, and the one after takes
  // the remaining 2.
  if (kohde.virheita != 0 && kohde.kirjoitetut.size() >= kohde.virheen_jalkeen) {
    if (kohde.virheita > 0) --kohde.virheita;
    errno = kohde.virhe;
    return -1;
  }
  std::size_t otettu = maara;
  if (kohde.raja > 0) otettu = std::min(otettu, kohde.raja);
  // Cannot wrap below zero: while errors are left, the check above has returned unless kirjoitetut
  // is shorter than virheen_jalkeen.
  if (kohde.virheita != 0) otettu = std::min(otettu, kohde.virheen_jalkeen - kohde.kirjoitetut.size());
  kohde.kirjoitetut.append(static_cast<const char*>(tavut), otettu);
  ++kohde.kirjoituksia;
  return static_cast<long>(otettu);
}

int ValeLiitanta::odota(int kuvaaja, short tapahtumat, int millisekunteja, const sigset_t* maski) {
  // A file is always ready, as poll() tells of a regular file.
  if (avoimet.count(kuvaaja) != 0) return tapahtumat;
  // Signals held back by estetyt may be let through by maski for the length of the wait, as with
  // ppoll().
  const sigset_t odottaessa = maski == nullptr ? estetyt : *maski;
  std::deque<Tapahtuma>& luettavat = kohteet[kuvaaja].luettavat;
  // Counts calls, not rounds of the loop below, and leaves out files.
  if ((tapahtumat & POLLIN) != 0) ++lukuodotukset;
  if ((tapahtumat & POLLOUT) != 0) ++kirjoitusodotukset;
  for (;;) {
    if (toimita_odottavat(odottaessa)) {
      errno = EINTR;
      return -1;
    }
    if ((tapahtumat & POLLIN) == 0) return tapahtumat;
    // The same state in which lue() returns 0, told here as a hang-up.
    if (luettavat.empty()) return POLLIN | POLLHUP;
    Tapahtuma& seuraava = luettavat.front();
    // Turns the event into a signal, which the next condition then takes in the same round.
    if (seuraava.laji == Laji::kKoko) ota_koko(kuvaaja, seuraava);
    if (seuraava.laji == Laji::kSignaali) {
      // It came before the wait began, under the mask of that moment.
      const int numero = seuraava.numero;
      luettavat.pop_front();
      if (toimita(numero, estetyt)) {
        // With a mask, a handler that ran here ran before the wait, so the wait goes on. If
        // estetyt blocks the signal, toimita() keeps it instead, and the next round delivers it
        // under maski and ends the wait with EINTR.
        if (maski == nullptr) {
          errno = EINTR;
          return -1;
        }
      }
      continue;
    }
    if (seuraava.laji == Laji::kTauko) {
      luettavat.pop_front();
      // No real time passes: a pause is the time limit running out. A wait without a limit goes on
      // to the next event.
      if (millisekunteja >= 0) return 0;
      continue;
    }
    if (seuraava.laji == Laji::kTyhja) {
      // Does not wake the wait; only a lue() that meets the event itself returns 0 for it.
      luettavat.pop_front();
      continue;
    }
    return seuraava.laji == Laji::kLoppu ? POLLIN | POLLHUP : POLLIN;
  }
}

int ValeLiitanta::pidata(int miten, const sigset_t* joukko, sigset_t* ennen) {
  // Copied before the change, so that the caller can put the old set back later.
  if (ennen != nullptr) *ennen = estetyt;
  if (joukko != nullptr) {
    for (int numero = 1; numero < NSIG; ++numero) {
      if (sigismember(joukko, numero) != 1) continue;
      if (miten == SIG_BLOCK) sigaddset(&estetyt, numero);
      if (miten == SIG_UNBLOCK) sigdelset(&estetyt, numero);
    }
    if (miten == SIG_SETMASK) estetyt = *joukko;
  }
  // Signals just unblocked are delivered before the call returns, as sigprocmask() does.
  toimita_odottavat(estetyt);
  return 0;
}

int ValeLiitanta::kasittele(int numero, const struct sigaction* uusi, struct sigaction* vanha) {
  // Filled before uusi is stored, so that it tells of the handler being replaced; a signal without
  // one is reported as SIG_DFL.
  if (vanha != nullptr) {
    const auto nyt = kasittelijat.find(numero);
    if (nyt == kasittelijat.end()) {
      *vanha = {};
      vanha->sa_handler = SIG_DFL;
    } else {
      *vanha = nyt->second;
    }
  }
  if (uusi != nullptr) kasittelijat[numero] = *uusi;
  return 0;
}

int ValeLiitanta::nosta(int numero) {
  // If blocked, the signal waits until pidata() or the mask of an odota() lets it through.
  toimita(numero, estetyt);
  return 0;
}

bool ValeLiitanta::onko_paate(int kuvaaja) {
  // Looks up with find(), so that asking about a descriptor adds no entry for it.
  const auto kohde = kohteet.find(kuvaaja);
  return kohde != kohteet.end() && kohde->second.paate;
}

bool ValeLiitanta::hae_paatteen_tila(int kuvaaja, termios& tila) {
  if (!onko_paate(kuvaaja)) return false;
  tila = kohteet[kuvaaja].tila;
  return true;
}

bool ValeLiitanta::aseta_paatteen_tila(int kuvaaja, const termios& tila) {
  if (!onko_paate(kuvaaja)) return false;
  // Only remembered: lue() hands out the scripted bytes unchanged whatever the mode says.
  kohteet[kuvaaja].tila = tila;
  return true;
}

PaatteenKoko ValeLiitanta::hae_paatteen_koko(int kuvaaja) {
  return onko_paate(kuvaaja) ? kohteet[kuvaaja].koko : PaatteenKoko{};
}

void* ValeLiitanta::avaa_kirjasto(const char* nimi) {
  return jarjestelman_liitanta().avaa_kirjasto(nimi);
}

void* ValeLiitanta::hae_funktio(void* kirjasto, const char* nimi) {
  return jarjestelman_liitanta().hae_funktio(kirjasto, nimi);
}

void ValeLiitanta::tiedosto(const std::string& polku, std::string sisalto) {
  // Errors set earlier for the path stay in force, so they can be set before or after the content.
  // Open descriptors hold only the path and their position, and so read the new content.
  Tiedosto& tiedosto = tiedostot[polku];
  tiedosto.laji = Tiedostolaji::kTavallinen;
  tiedosto.sisalto = std::move(sisalto);
}

void ValeLiitanta::putki(const std::string& polku, std::string sisalto) {
  Tiedosto& tiedosto = tiedostot[polku];
  tiedosto.laji = Tiedostolaji::kPutki;
  tiedosto.sisalto = std::move(sisalto);
}

void ValeLiitanta::hakemisto(const std::string& polku) {
  tiedostot[polku].laji = Tiedostolaji::kHakemisto;
}

void ValeLiitanta::avausvirhe(const std::string& polku, int virhe) {
  // Also makes an entry for an unknown path. ENOENT and ENOTDIR hide the path from
  // hae_polun_tiedot() too; other errors only stop it from being opened.
  tiedostot[polku].avausvirhe = virhe;
}

void ValeLiitanta::lukuvirhe_kohdassa(const std::string& polku, std::size_t kohta, int virhe) {
  Tiedosto& tiedosto = tiedostot[polku];
  // Reads stop short at kohta and then fail: with 10 bytes and kohta 4, a read of 8 gives 4 bytes
  // and the next fails. A kohta beyond the content is not reached by reading.
  tiedosto.lukuraja = kohta;
  tiedosto.lukuvirhe = virhe;
}

void ValeLiitanta::kirjoitusvirhe_kohdassa(const std::string& polku, std::size_t kohta, int virhe) {
  Tiedosto& tiedosto = tiedostot[polku];
  tiedosto.kirjoitusraja = kohta;
  tiedosto.kirjoitusvirhe = virhe;
}

void ValeLiitanta::siirtovirhe(const std::string& polku, int virhe) {
  tiedostot[polku].siirtovirhe = virhe;
}

std::string ValeLiitanta::sisalto(const std::string& polku) const {
  const auto tiedosto = tiedostot.find(polku);
  return tiedosto == tiedostot.end() ? std::string() : tiedosto->second.sisalto;
}

long ValeLiitanta::lue_tiedostosta(Avoin& avoin, void* puskuri, std::size_t maara) {
  const Tiedosto& tiedosto = tiedostot[avoin.polku];
  if (tiedosto.laji == Tiedostolaji::kHakemisto) {
    errno = EISDIR;
    return -1;
  }
  // Comes before the check for the end, so an error placed exactly at the end replaces the 0 that
  // would tell of it.
  if (avoin.kohta >= tiedosto.lukuraja) {
    errno = tiedosto.lukuvirhe;
    return -1;
  }
  const std::size_t loppu = std::min(tiedosto.sisalto.size(), tiedosto.lukuraja);
  std::size_t annettu = avoin.kohta >= loppu ? 0 : std::min(maara, loppu - avoin.kohta);
  // A pipe gives at most kPutkenLuku bytes a call, so a reader has to loop to get everything.
  if (tiedosto.laji == Tiedostolaji::kPutki) annettu = std::min(annettu, kPutkenLuku);
  std::memcpy(puskuri, tiedosto.sisalto.data() + avoin.kohta, annettu);
  avoin.kohta += annettu;
  return static_cast<long>(annettu);
}

long ValeLiitanta::kirjoita_tiedostoon(Avoin& avoin, const void* tavut, std::size_t maara) {
  Tiedosto& tiedosto = tiedostot[avoin.polku];
  if (!avoin.kirjoitettava) {
    errno = EBADF;
    return -1;
  }
  if (avoin.kohta >= tiedosto.kirjoitusraja) {
    errno = tiedosto.kirjoitusvirhe;
    return -1;
  }
  const std::size_t otettu = std::min(maara, tiedosto.kirjoitusraja - avoin.kohta);
  // A position past the end, left by siirry(), is filled up with zero bytes first; replace() would
  // throw on it.
  if (tiedosto.sisalto.size() < avoin.kohta) tiedosto.sisalto.resize(avoin.kohta);
  // Overwrites and lengthens as needed: "XYZ" at position 4 of "abcdef" gives "abcdXYZ".
  tiedosto.sisalto.replace(avoin.kohta, otettu, static_cast<const char*>(tavut), otettu);
  avoin.kohta += otettu;
  return static_cast<long>(otettu);
}

ValeLiitanta::Tiedosto* ValeLiitanta::loyda(const std::string& polku) {
  const auto tiedosto = tiedostot.find(polku);
  if (tiedosto == tiedostot.end()) {
    errno = ENOENT;
    return nullptr;
  }
  if (tiedosto->second.avausvirhe != 0) {
    errno = tiedosto->second.avausvirhe;
    return nullptr;
  }
  return &tiedosto->second;
}

int ValeLiitanta::avaa(std::string polku, bool kirjoitettava) {
  // Numbers only count up, so a closed descriptor is not mistaken for a file opened later.
  const int kuvaaja = seuraava_kuvaaja++;
  avoimet[kuvaaja] = {std::move(polku), 0, kirjoitettava};
  return kuvaaja;
}

int ValeLiitanta::avaa_luettavaksi(const char* polku) {
  if (loyda(polku) == nullptr) return -1;
  return avaa(polku, false);
}

int ValeLiitanta::avaa_valiaikainen() {
  // Every temporary file is this one entry: opening another empties it, and its content can still
  // be read with sisalto() after closing.
  Tiedosto& tiedosto = tiedostot[kValiaikainen];
  if (tiedosto.avausvirhe != 0) {
    errno = tiedosto.avausvirhe;
    return -1;
  }
  tiedosto.sisalto.clear();
  return avaa(kValiaikainen, true);
}

int ValeLiitanta::sulje(int kuvaaja) {
  // Only files can be closed; a scripted descriptor gives EBADF. The content stays in tiedostot.
  if (avoimet.erase(kuvaaja) == 0) {
    errno = EBADF;
    return -1;
  }
  return 0;
}

off_t ValeLiitanta::siirry(int kuvaaja, off_t kohta) {
  const auto avoin = avoimet.find(kuvaaja);
  const Tiedosto* tiedosto = avoin == avoimet.end() ? nullptr : &tiedostot[avoin->second.polku];
  // Scripted descriptors cannot be moved in either, so they fail just as pipes do.
  if (tiedosto == nullptr || tiedosto->laji == Tiedostolaji::kPutki) {
    errno = ESPIPE;
    return -1;
  }
  if (tiedosto->siirtovirhe != 0) {
    errno = tiedosto->siirtovirhe;
    return -1;
  }
  avoin->second.kohta = static_cast<std::size_t>(kohta);
  return kohta;
}

void ValeLiitanta::kerro(const Tiedosto* tiedosto, Tiedostotiedot& tiedot) {
  tiedot.tavallinen = tiedosto != nullptr && tiedosto->laji == Tiedostolaji::kTavallinen;
  tiedot.koko = tiedot.tavallinen ? tiedosto->sisalto.size() : 0;
}

// The script's descriptors are no regular files: terminals and pipes.
bool ValeLiitanta::hae_tiedot(int kuvaaja, Tiedostotiedot& tiedot) {
  const auto avoin = avoimet.find(kuvaaja);
  kerro(avoin == avoimet.end() ? nullptr : &tiedostot[avoin->second.polku], tiedot);
  return true;
}

bool ValeLiitanta::hae_polun_tiedot(const char* polku, Tiedostotiedot& tiedot) {
  const auto tiedosto = tiedostot.find(polku);
  // A file that may not be opened, say with EACCES, still has its details, as with stat(). A
  // missing entry becomes ENOENT and returns before the iterator is used.
  const int virhe = tiedosto == tiedostot.end() ? ENOENT : tiedosto->second.avausvirhe;
  if (virhe == ENOENT || virhe == ENOTDIR) {
    errno = virhe;
    return false;
  }
  kerro(&tiedosto->second, tiedot);
  return true;
}

bool ValeLiitanta::onko_luettava(const char* polku) { return loyda(polku) != nullptr; }
