#include "paate/riviedi.h"

#include <locale.h>
#include <unistd.h>
#include <wchar.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "paate/haku.h"
#include "paate/libedit.h"
#include "paate/liitetila.h"
#include "paate/nappaimet.h"
#include "paate/ruutu.h"
#include "paate/signaalit.h"
#include "paate/sovitus.h"
#include "util/teksti.h"
#include "util/utf8.h"

namespace {

constexpr int kHistorianKoko = 1000;
// How long the rest of a key's control sequence may take to arrive after
// its ESC; a terminal sends a key's sequence in one write.
constexpr int kJaksonOdotus = 50;
// How long the terminal's answer to where the cursor is may take, from
// byte to byte: a terminal over a slow connection answers within it.
constexpr int kVastauksenOdotus = 500;
constexpr wchar_t kEsc = 0x1B;
constexpr wchar_t kCtrlV = 0x16;  // libedit's quoted insert in the emacs map

bool onko_tyhja(std::string_view rivi) { return karsi_valit(rivi).empty(); }

int tekstin_arvo(EditLine* el, const char* nimi, int oletus) {
  int arvo = 0;
  if (libedit().el_get(el, EL_GETTC, nimi, &arvo, nullptr) != 0 || arvo <= 0) return oletus;
  return arvo;
}

int leveys(EditLine* el) { return tekstin_arvo(el, "co", 80); }

int korkeus(EditLine* el) { return tekstin_arvo(el, "li", 24); }

// The columns of the characters libedit draws for merkki, added to
// sarakkeet: a control character as ^X, two of one column each; a byte that
// is no UTF-8 (and any other character without a width) counted as one
// column.
void lisaa_sarakkeet(wchar_t merkki, std::vector<std::size_t>& sarakkeet) {
  if (onko_ohjausmerkki(merkki)) {
    sarakkeet.insert(sarakkeet.end(), 2, 1);
    return;
  }
  const int sarakkeita = wcwidth(merkki);
  sarakkeet.push_back(sarakkeita < 0 ? 1 : static_cast<std::size_t>(sarakkeita));
}

// libedit measures and draws characters by the thread's locale; the
// program's own code runs in the global one, which it never changes.
class Paikallisasetus {
 public:
  explicit Paikallisasetus(void* asetus)
      : edellinen(asetus == nullptr ? nullptr : uselocale(static_cast<locale_t>(asetus))) {}
  ~Paikallisasetus() {
    if (edellinen != nullptr) uselocale(edellinen);
  }
  Paikallisasetus(const Paikallisasetus&) = delete;
  Paikallisasetus& operator=(const Paikallisasetus&) = delete;

 private:
  locale_t edellinen;
};

}  // namespace

Riviedi::Riviedi(Liitanta& liitanta, const std::string& kehote, Taydennin taydennin)
    : liitanta(liitanta),
      lukija(liitanta),
      sivutin(liitanta, lukija),
      kehote(kehote),
      taydennin(std::move(taydennin)) {
  if (libedit_jos_on(liitanta) == nullptr) return;
  const Libedit& e = libedit();
  kuuntele_signaaleja(liitanta);
  utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  const Paikallisasetus asetus(utf8);
  el = e.el_init("muunnos", stdin, stdout, stderr);
  historia = e.history_winit();
  if (!kunnossa()) return;
  HistEventW tapahtuma;
  e.history_w(historia, &tapahtuma, H_SETSIZE, kHistorianKoko);
  e.history_w(historia, &tapahtuma, H_SETUNIQUE, 1);
  e.el_set(el, EL_CLIENTDATA, this);
  e.el_set(el, EL_EDITOR, "emacs");
  e.el_set(el, EL_SIGNAL, 1);
  e.el_set(el, EL_PROMPT, &Riviedi::anna_kehote);
  e.el_set(el, EL_GETCFN, &Riviedi::lue_merkki);
  e.el_wset(el, EL_HIST, e.history_w, historia);
  // The wide form: libedit keeps the names as given, static here, where the
  // narrow form copies them and never frees the copies.
  e.el_wset(el, EL_ADDFN, L"muunnos-taydenna", L"complete a unit name", &Riviedi::tab);
  e.el_set(el, EL_BIND, "^I", "muunnos-taydenna", nullptr);
  e.el_wset(el, EL_ADDFN, L"muunnos-loppu", L"end of input on an empty line", &Riviedi::ctrl_d);
  e.el_set(el, EL_BIND, "^D", "muunnos-loppu", nullptr);
  // Enter, a line feed from the terminal that turns carriage returns into
  // line feeds, turns the paste mode off before libedit ends the line on
  // the screen, then hands libedit a carriage return, which ends it.
  e.el_wset(el, EL_ADDFN, L"muunnos-rivi", L"end the line", &Riviedi::enter);
  e.el_set(el, EL_BIND, "^J", "muunnos-rivi", nullptr);
  e.el_set(el, EL_BIND, "^M", "ed-newline", nullptr);
  // The keys as a shell has them: libedit's emacs map redraws on Ctrl-R,
  // kills the marked region on Ctrl-W and the whole line on Ctrl-U.
  e.el_set(el, EL_BIND, "^R", "em-inc-search-prev", nullptr);
  e.el_set(el, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
  e.el_set(el, EL_BIND, "^U", "vi-kill-line-prev", nullptr);
  // Home and End in each of the forms terminals send them; libedit binds
  // only those its terminal description names.
  for (const char* koti : {"\033[H", "\033OH", "\033[1~", "\033[7~"}) {
    e.el_set(el, EL_BIND, koti, "ed-move-to-beg", nullptr);
  }
  for (const char* loppu : {"\033[F", "\033OF", "\033[4~", "\033[8~"}) {
    e.el_set(el, EL_BIND, loppu, "ed-move-to-end", nullptr);
  }
}

Riviedi::~Riviedi() {
  liitetila(false);
  {
    const Paikallisasetus asetus(utf8);
    if (el != nullptr) libedit().el_end(el);
    if (historia != nullptr) libedit().history_wend(historia);
  }
  if (utf8 != nullptr) freelocale(static_cast<locale_t>(utf8));
}

bool Riviedi::lue(std::string& rivi) {
  int pituus = 0;
  const wchar_t* luettu = nullptr;
  kuuntele_signaaleja(liitanta);
  muista_paatteen_tila();
  if (ota_koko_muuttunut()) libedit().el_resize(el);
  edellinen = viimeinen = 0;
  liitetila(true);
  {
    const Paikallisasetus asetus(utf8);
    luettu = libedit().el_wgets(el, &pituus);
  }
  // Off before the answer is written, which is no paste.
  liitetila(false);
  if (luettu == nullptr || pituus <= 0) return false;
  std::wstring_view merkit(luettu, static_cast<std::size_t>(pituus));
  if (merkit.back() == L'\n') merkit.remove_suffix(1);
  rivi = tavuiksi(merkit);
  if (!onko_tyhja(rivi)) {
    HistEventW tapahtuma;
    const std::wstring tallennettava(merkit);
    libedit().history_w(historia, &tapahtuma, H_ENTER, tallennettava.c_str());
  }
  return true;
}

Riviedi& Riviedi::olio(EditLine* el) {
  void* osoite = nullptr;
  libedit().el_get(el, EL_CLIENTDATA, &osoite);
  return *static_cast<Riviedi*>(osoite);
}

char* Riviedi::anna_kehote(EditLine* el) {
  // libedit only reads the prompt.
  return const_cast<char*>(olio(el).kehote.c_str());
}

int Riviedi::lue_merkki(EditLine* el, wchar_t* merkki) {
  Riviedi& editori = olio(el);
  const int tulos = editori.seuraava_merkki(*merkki);
  if (tulos == 1) {
    editori.edellinen = editori.viimeinen;
    editori.viimeinen = *merkki;
  }
  return tulos;
}

// The next character for libedit: those queued first, then the terminal's.
// A pasted control character goes in after a quoted insert, so that a Tab
// or an ESC in a paste is text; a line end still ends the line.
int Riviedi::seuraava_merkki(wchar_t& merkki) {
  for (;;) {
    if (!syotettavat.empty()) {
      merkki = syotettavat.front();
      syotettavat.erase(0, 1);
      return 1;
    }
    const int tulos = lue_syotteesta(merkki);
    if (tulos != 1) return tulos;
    if (merkki == kEsc && kasittele_ohjausjakso()) continue;
    if (liite.lisataan_tekstina(merkki)) {
      syotettavat.insert(0, 1, merkki);
      merkki = kCtrlV;
    }
    return 1;
  }
}

int Riviedi::lue_syotteesta(wchar_t& merkki) {
  for (;;) {
    std::string& odottavat = lukija.jono();
    const std::size_t pituus = pura_merkki(odottavat, lukija.loppui(), merkki);
    if (pituus > 0) {
      odottavat.erase(0, pituus);
      return 1;
    }
    if (lukija.loppui()) return 0;
    const Tavulukija::Tulos tulos = lukija.lue_jonoon();
    if (tulos == Tavulukija::Tulos::kVirhe) return -1;
    if (tulos == Tavulukija::Tulos::kSignaali) piirra_signaalin_jalkeen();
  }
}

void Riviedi::piirra_signaalin_jalkeen() {
  if (ota_jatkettu()) {
    kuuntele_signaaleja(liitanta);
    liitetila(true);
    libedit().el_set(el, EL_REFRESH);
  }
  if (ota_koko_muuttunut()) sovita_kokoon();
}

// After an ESC from the terminal: the marks of a paste are taken here, and
// an arrow key, Home or End during the incremental search has an ESC of its
// own go first, which ends the search with the match in the line, so that
// the key then moves as it does outside the search. True when the ESC was
// taken here; false when it goes to libedit.
bool Riviedi::kasittele_ohjausjakso() {
  std::string& odottavat = lukija.jono();
  std::size_t pituus = ohjausjakson_pituus(odottavat);
  while (pituus == std::string_view::npos && lukija.lisaa(kJaksonOdotus)) {
    pituus = ohjausjakson_pituus(odottavat);
  }
  if (pituus == 0 || pituus == std::string_view::npos) return false;
  const std::string jakso = odottavat.substr(0, pituus);
  // An answer to where the cursor is that came after the redraw stopped
  // waiting for it would reach the line as text; inside a paste the bytes
  // are the text pasted.
  if (liite.ota_merkki(jakso) || (!liite.kesken() && onko_kohdistimen_paikka(jakso))) {
    odottavat.erase(0, pituus);
    return true;
  }
  const LineInfoW* rivi = libedit().el_wline(el);
  const std::wstring_view nakyva(rivi->buffer,
                                 static_cast<std::size_t>(rivi->lastchar - rivi->buffer));
  if (!liite.kesken() && onko_siirtonappain(jakso) && hakutilassa(nakyva)) {
    odottavat.erase(0, pituus);
    syotettavat = kEsc + std::wstring(jakso.begin(), jakso.end());
  }
  return false;
}

// The prompt and the line drawn again from the row where the prompt now
// starts (paate/sovitus).
void Riviedi::sovita_kokoon() {
  libedit().el_resize(el);
  const LineInfoW* rivi = libedit().el_wline(el);
  const auto leveys_nyt = static_cast<std::size_t>(leveys(el));
  // The prompt is ASCII, a column a byte.
  std::vector<std::size_t> sarakkeet(kehote.size(), 1);
  for (const wchar_t* kohta = rivi->buffer; kohta < rivi->cursor; ++kohta) {
    lisaa_sarakkeet(*kohta, sarakkeet);
  }
  const std::size_t ylla = riveja_kohdistimen_ylla(sarakkeet, leveys_nyt);
  for (const wchar_t* kohta = rivi->cursor; kohta < rivi->lastchar; ++kohta) {
    lisaa_sarakkeet(*kohta, sarakkeet);
  }
  const std::size_t alla = riveja_kohdistimen_ylla(sarakkeet, leveys_nyt) - ylla;
  const int kohdistimen_rivi =
      ylla + alla > 0 ? kysy_kohdistimen_rivi(liitanta, lukija, kVastauksenOdotus) : -1;
  kirjoita_ruudulle(liitanta, siirto_kehotteen_alkuun(ylla, alla, kohdistimen_rivi));
  libedit().el_set(el, EL_REFRESH);
}

unsigned char Riviedi::tab(EditLine* el, int) {
  // The program's own code runs in its own locale, and no exception may
  // cross libedit's C frames.
  const locale_t edellinen = uselocale(LC_GLOBAL_LOCALE);
  unsigned char tulos = CC_ERROR;
  try {
    tulos = olio(el).taydenna();
  } catch (const std::exception&) {
    tulos = CC_ERROR;
  }
  uselocale(edellinen);
  return tulos;
}

unsigned char Riviedi::enter(EditLine* el, int) {
  Riviedi& editori = olio(el);
  editori.liitetila(false);
  editori.syotettavat.insert(0, 1, L'\r');
  return CC_NORM;
}

// libedit's own Ctrl-D writes "^D" before the end of input; here the screen
// stays as the end of input leaves it with the plain reader. On a line with
// text the key deletes the character under the cursor.
unsigned char Riviedi::ctrl_d(EditLine* el, int) {
  const LineInfoW* rivi = libedit().el_wline(el);
  if (rivi->lastchar == rivi->buffer) {
    // The paste mode goes off before the end of input is answered; the
    // prompt is drawn again after its sequence, so that the last line of
    // the session holds the prompt alone, as the plain reader leaves it.
    Riviedi& editori = olio(el);
    editori.liitetila(false);
    kirjoita_ruudulle(editori.liitanta, "\r" + editori.kehote);
    return CC_EOF;
  }
  if (rivi->cursor == rivi->lastchar) return CC_REFRESH_BEEP;
  libedit().el_cursor(el, 1);
  libedit().el_deletestr(el, 1);
  return CC_REFRESH;
}

unsigned char Riviedi::taydenna() {
  const LineInfoW* rivi = libedit().el_wline(el);
  const std::wstring_view ennen(rivi->buffer,
                                static_cast<std::size_t>(rivi->cursor - rivi->buffer));
  const Taydennys taydennys = taydennin(tavuiksi(ennen), edellinen == L'\t');
  if (!taydennys.lisays.empty()) {
    // Unit names are ASCII: each byte is its own character.
    const std::wstring lisays(taydennys.lisays.begin(), taydennys.lisays.end());
    if (libedit().el_winsertstr(el, lisays.c_str()) != 0) return CC_ERROR;
  }
  if (!taydennys.lista.empty()) {
    kirjoita_ruudulle(liitanta, "\n");
    if (sivutin.nayta_lista(taydennys.lista.size())) {
      PaatteenKoko koko;
      koko.rivit = static_cast<unsigned short>(korkeus(el));
      koko.sarakkeet = static_cast<unsigned short>(leveys(el));
      sivutin.nayta_sivuittain(taydennys.lista, koko);
    }
    if (sivutin.koko_muuttui()) libedit().el_resize(el);
    return CC_REDISPLAY;
  }
  return taydennys.lisays.empty() ? CC_REFRESH_BEEP : CC_REFRESH;
}

void Riviedi::liitetila(bool paalle) {
  std::fflush(stdout);
  if (paalle) {
    liitetila_paalle(liitanta);
  } else {
    liitetila_pois();
  }
}
