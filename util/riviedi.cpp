#include "util/riviedi.h"

#include <dlfcn.h>
#include <histedit.h>
#include <locale.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <utility>

#include "util/teksti.h"
#include "util/utf8.h"
#include "util/jarjestelma.h"

namespace {

constexpr int kHistorianKoko = 1000;
// A longer list of names is shown only when the user says so, as a shell
// asks before it fills the screen.
constexpr std::size_t kKysyttavaLista = 100;

bool onko_tyhja(std::string_view rivi) { return karsi_valit(rivi).empty(); }

// libedit is opened when the first editor is made, not linked: linked, it
// and the libraries it needs would be loaded and bound at every start of the
// program, and most runs read a pipe or a file. Its functions are called
// through this table, filled from the library or not at all.
struct Libedit {
  decltype(&::el_init) el_init;
  decltype(&::el_end) el_end;
  decltype(&::el_set) el_set;
  decltype(&::el_wset) el_wset;
  decltype(&::el_get) el_get;
  decltype(&::el_wgets) el_wgets;
  decltype(&::el_wline) el_wline;
  decltype(&::el_cursor) el_cursor;
  decltype(&::el_winsertstr) el_winsertstr;
  decltype(&::el_deletestr) el_deletestr;
  decltype(&::history_winit) history_winit;
  decltype(&::history_wend) history_wend;
  decltype(&::history_w) history_w;
};

template <typename Funktio>
bool hae(void* kirjasto, const char* nimi, Funktio& funktio) {
  funktio = reinterpret_cast<Funktio>(dlsym(kirjasto, nimi));
  return funktio != nullptr;
}

const Libedit* avaa_libedit() {
  void* kirjasto = nullptr;
  for (const char* const* nimi = jarjestelma::libeditin_nimet(); kirjasto == nullptr && *nimi;
       ++nimi) {
    kirjasto = dlopen(*nimi, RTLD_NOW | RTLD_LOCAL);
  }
  if (kirjasto == nullptr) return nullptr;
  static Libedit funktiot;
  const bool loytyi =
      hae(kirjasto, "el_init", funktiot.el_init) && hae(kirjasto, "el_end", funktiot.el_end) &&
      hae(kirjasto, "el_set", funktiot.el_set) && hae(kirjasto, "el_wset", funktiot.el_wset) &&
      hae(kirjasto, "el_get", funktiot.el_get) && hae(kirjasto, "el_wgets", funktiot.el_wgets) &&
      hae(kirjasto, "el_wline", funktiot.el_wline) &&
      hae(kirjasto, "el_cursor", funktiot.el_cursor) &&
      hae(kirjasto, "el_winsertstr", funktiot.el_winsertstr) &&
      hae(kirjasto, "el_deletestr", funktiot.el_deletestr) &&
      hae(kirjasto, "history_winit", funktiot.history_winit) &&
      hae(kirjasto, "history_wend", funktiot.history_wend) &&
      hae(kirjasto, "history_w", funktiot.history_w);
  return loytyi ? &funktiot : nullptr;
}

// The table; null when libedit cannot be opened. Only a Riviedi that is
// kunnossa() calls through it.
const Libedit* libedit_jos_on() {
  static const Libedit* const funktiot = avaa_libedit();
  return funktiot;
}

const Libedit& libedit() { return *libedit_jos_on(); }

// Set when the program is continued after a stop (Ctrl-Z, then fg). libedit
// puts the terminal back in its mode then, but does not draw the line
// again; lue_merkki() has it drawn when the read the signal broke returns.
volatile std::sig_atomic_t jatkettu = 0;

void merkitse_jatko(int) { jatkettu = 1; }

// libedit's own handler, installed while it reads, passes the signal on to
// this one.
void kuuntele_jatkoa() {
  struct sigaction toiminto {};
  toiminto.sa_handler = merkitse_jatko;
  sigemptyset(&toiminto.sa_mask);
  sigaction(SIGCONT, &toiminto, nullptr);
}

int leveys(EditLine* el) {
  int sarakkeita = 0;
  if (libedit().el_get(el, EL_GETTC, "co", &sarakkeita, nullptr) != 0 || sarakkeita <= 0) return 80;
  return sarakkeita;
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

std::string sarakkeina(const std::vector<std::string>& nimet, std::size_t leveys) {
  std::size_t pisin = 0;
  for (const std::string& nimi : nimet) pisin = std::max(pisin, nimi.size());
  const std::size_t sarake = pisin + 2;
  const std::size_t rivilla = std::max<std::size_t>(1, (leveys + 2) / sarake);
  std::string teksti;
  for (std::size_t i = 0; i < nimet.size(); ++i) {
    teksti += nimet[i];
    const bool rivin_loppu = (i + 1) % rivilla == 0 || i + 1 == nimet.size();
    teksti.append(rivin_loppu ? 1 : sarake - nimet[i].size(), rivin_loppu ? '\n' : ' ');
  }
  return teksti;
}

Riviedi::Riviedi(const std::string& kehote, Taydennin taydennin)
    : kehote(kehote), taydennin(std::move(taydennin)) {
  if (libedit_jos_on() == nullptr) return;
  const Libedit& e = libedit();
  kuuntele_jatkoa();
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
  // The keys as a shell has them: libedit's emacs map redraws on Ctrl-R,
  // kills the marked region on Ctrl-W and the whole line on Ctrl-U.
  e.el_set(el, EL_BIND, "^R", "em-inc-search-prev", nullptr);
  e.el_set(el, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
  e.el_set(el, EL_BIND, "^U", "vi-kill-line-prev", nullptr);
}

Riviedi::~Riviedi() {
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
  {
    const Paikallisasetus asetus(utf8);
    luettu = libedit().el_wgets(el, &pituus);
  }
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

// Bytes are read one at a time, as libedit reads them, so that nothing
// typed ahead is taken from the terminal before it is needed.
int Riviedi::lue_merkki(EditLine* el, wchar_t* merkki) {
  Riviedi& editori = olio(el);
  for (;;) {
    const std::size_t pituus = pura_merkki(editori.odottavat, editori.syote_loppui, *merkki);
    if (pituus > 0) {
      editori.odottavat.erase(0, pituus);
      return 1;
    }
    if (editori.syote_loppui) return 0;
    char tavu = 0;
    const ssize_t luettu = read(STDIN_FILENO, &tavu, 1);
    if (luettu == 1) {
      editori.odottavat += tavu;
    } else if (luettu == 0) {
      editori.syote_loppui = true;
    } else if (errno != EINTR) {
      return -1;
    } else if (jatkettu) {
      jatkettu = 0;
      libedit().el_set(el, EL_REFRESH);
    }
  }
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

// libedit's own Ctrl-D writes "^D" before the end of input; here the screen
// stays as the end of input leaves it with the plain reader. On a line with
// text the key deletes the character under the cursor.
unsigned char Riviedi::ctrl_d(EditLine* el, int) {
  const LineInfoW* rivi = libedit().el_wline(el);
  if (rivi->lastchar == rivi->buffer) return CC_EOF;
  if (rivi->cursor == rivi->lastchar) return CC_REFRESH_BEEP;
  libedit().el_cursor(el, 1);
  libedit().el_deletestr(el, 1);
  return CC_REFRESH;
}

unsigned char Riviedi::taydenna() {
  const LineInfoW* rivi = libedit().el_wline(el);
  const std::wstring_view ennen(rivi->buffer,
                                static_cast<std::size_t>(rivi->cursor - rivi->buffer));
  const Taydennys taydennys = taydennin(tavuiksi(ennen));
  if (!taydennys.lisays.empty()) {
    // Unit names are ASCII: each byte is its own character.
    const std::wstring lisays(taydennys.lisays.begin(), taydennys.lisays.end());
    if (libedit().el_winsertstr(el, lisays.c_str()) != 0) return CC_ERROR;
  }
  if (!taydennys.lista.empty()) {
    std::fputc('\n', stdout);
    if (nayta_lista(taydennys.lista.size())) {
      std::fputs(sarakkeina(taydennys.lista, static_cast<std::size_t>(leveys(el))).c_str(), stdout);
    }
    return CC_REDISPLAY;
  }
  return taydennys.lisays.empty() ? CC_REFRESH_BEEP : CC_REFRESH;
}

bool Riviedi::nayta_lista(std::size_t nimia) {
  if (nimia <= kKysyttavaLista) return true;
  std::fprintf(stdout, "Näytetäänkö kaikki %zu nimeä? (k/e) ", nimia);
  std::fflush(stdout);
  const char vastaus = lue_tavu();
  std::fputc('\n', stdout);
  return vastaus == 'k' || vastaus == 'K' || vastaus == 'y' || vastaus == 'Y';
}

// One byte typed, the first of those read ahead if there are any; 0 at the
// end of input or on a read error.
char Riviedi::lue_tavu() {
  if (!odottavat.empty()) {
    const char tavu = odottavat.front();
    odottavat.erase(0, 1);
    return tavu;
  }
  char tavu = 0;
  ssize_t luettu = 0;
  do {
    luettu = read(STDIN_FILENO, &tavu, 1);
  } while (luettu < 0 && errno == EINTR);
  return luettu == 1 ? tavu : 0;
}
