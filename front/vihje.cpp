#include "front/vihje.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <tuple>

#include "front/pyynto.h"
#include "util/ehdotus.h"
#include "util/jarjestelma.h"
#include "util/luku.h"
#include "util/nakyva.h"
#include "util/teksti.h"
#include "util/utf8.h"

namespace {

constexpr std::size_t kLahimpia = 5;
constexpr std::size_t kEsimerkkeja = 3;
// Extra words are tried in pairs among this many words at most: a long
// line of words costs no more than a few dozen searches.
constexpr std::size_t kKokeiltaviaSanoja = 8;
const std::string kVainKirjaimia = "yksikön nimessä saa olla vain kirjaimia a–z ja A–Z";
const std::string kMuoto = "pyyntö on LUKU YKSIKKÖ TULOSYKSIKKÖ";

using Sanat = std::vector<std::string>;

// Names of the database, shortened as the names of messages are.
std::string luetteloksi(const std::vector<std::string>& nimet) {
  std::string teksti;
  for (const std::string& nimi : nimet) {
    teksti += (teksti.empty() ? "" : ", ") + lyhennetty_nimi(nimi);
  }
  return teksti;
}

std::string lainattu(const std::string& teksti) { return "'" + teksti + "'"; }

std::string yhdista(const Sanat& sanat) {
  std::string rivi;
  for (const std::string& sana : sanat) rivi += (rivi.empty() ? "" : " ") + sana;
  return rivi;
}

// The words of teksti up to a line feed, as the request parser reads them.
Sanat sanoiksi(std::string_view teksti) {
  teksti = teksti.substr(0, teksti.find('\n'));
  Sanat sanat;
  for (std::size_t alku = ohita(teksti, 0, true); alku < teksti.size();) {
    const std::size_t loppu = ohita(teksti, alku, false);
    sanat.emplace_back(teksti.substr(alku, loppu - alku));
    alku = ohita(teksti, loppu, true);
  }
  return sanat;
}

// Whether rivi answers: parsed and converted by a fresh search, as the
// request handler would.
bool vastaa(const Saantokanta& kanta, const std::string& rivi) {
  const Muunnospyynto pyynto = jasenna_pyynto(rivi);
  if (!pyynto.jasennelty) return false;
  try {
    kanta.muunna(pyynto.lahto, pyynto.tulos, pyynto.arvo);
    return true;
  } catch (const Saantokanta::EEiReittia&) {
    return false;
  }
}

// The hint "teksti kirjoita 'pyynto'" when pyynto answers.
bool kirjoita(const Saantokanta& kanta, const std::string& teksti, const std::string& pyynto,
              Neuvo& neuvo, const char* verbi = "kirjoita ") {
  if (!vastaa(kanta, pyynto)) return false;
  neuvo = {teksti + verbi + lainattu(pyynto), {pyynto}};
  return true;
}

// A request that answers, for the examples of the request's form: "5 km m"
// where the rule base converts it, otherwise the first unit with a rule and
// a unit it converts to; empty for a rule base without rules.
std::string esimerkkipyynto(const Saantokanta& kanta, const std::string& luku = "5") {
  if (vastaa(kanta, luku + " km m")) return luku + " km m";
  for (const std::string& nimi : kanta.hae_nimet_alkaen("")) {
    for (const auto& naapuri : kanta.hae_naapurit(nimi)) {
      const std::string pyynto = luku + " " + nimi + " " + naapuri.first;
      if (vastaa(kanta, pyynto)) return pyynto;
    }
  }
  return "";
}

// "alku esim. 'X'loppu" with X a request that answers; without the
// example where the rule base has none.
Neuvo esimerkilla(const Saantokanta& kanta, const std::string& alku, const std::string& luku,
                  const std::string& loppu = "") {
  const std::string esimerkki = esimerkkipyynto(kanta, luku);
  if (esimerkki.empty()) return {alku + loppu, {}};
  return {alku + ", esim. " + lainattu(esimerkki) + loppu, {esimerkki}};
}

// The request's form, with an example of it that answers.
Neuvo muodon_neuvo(const Saantokanta& kanta, const std::string& alku,
                   const std::string& luku = "5") {
  return esimerkilla(kanta, alku + kMuoto, luku);
}

// ---------------------------------------------------------------------------
// Two unit names that the rule base does not convert between.

// Finnish words a user types for a unit, with more than one meaning here:
// each candidate name with what it is. Rows hold names of the bundled
// database; a candidate that does not answer in a request is left out.
struct Merkitys {
  const char* nimi;
  const char* selitys;
};
struct Monimerkitys {
  const char* sana;
  std::vector<Merkitys> merkitykset;
};
const std::vector<Monimerkitys>& monimerkitykset() {
  static const std::vector<Monimerkitys> taulu = {
      // The avoirdupois ounce, and the troy ounce of precious metals.
      {"unssi", {{"oz", "28.3 g"}, {"ozt", "31.1 g, troijan"}}},
      // The US liquid gallon and the imperial gallon.
      {"gallona", {{"gal", "3.79 l, Yhdysvaltain"}, {"impgal", "4.55 l, brittiläinen"}}},
      // Only the oil barrel has a name; old barrels differed by the goods.
      {"tynnyri", {{"bbl", "159 l, öljytynnyri"}}},
      // The US cup; a Finnish recipe's cup is measured in decilitres.
      {"kuppi", {{"cup", "237 ml, Yhdysvaltain"}, {"dl", "desilitra"}}},
      // An angle or a temperature.
      {"aste", {{"deg", "kulma"}, {"C", "celsiusaste"}}},
      // t is the tonne here; the Finnish abbreviation of tunti is t too.
      {"t", {{"t", "tonni"}, {"h", "tunti"}}},
  };
  return taulu;
}

const Monimerkitys* monimerkitys(const std::string& sana) {
  for (const Monimerkitys& rivi : monimerkitykset()) {
    if (sana == rivi.sana) return &rivi;
  }
  return nullptr;
}

// One request: its number as written and its two units, one of which the
// hint puts something else in place of.
struct Pyynto {
  std::string luku;
  std::string lahto;
  std::string tulos;
  std::string rivi() const { return luku + " " + lahto + " " + tulos; }
  Pyynto korvattu(bool lahdon, const std::string& nimi) const {
    return lahdon ? Pyynto{luku, nimi, tulos} : Pyynto{luku, lahto, nimi};
  }
};

// "sana: 'oz' (28.3 g) tai 'ozt' (31.1 g, troijan)" with the candidates that
// answer in place of the word, or every candidate where the other unit is
// not known; empty when none answers.
std::string monimerkityksen_teksti(const Saantokanta& kanta, const Monimerkitys& rivi,
                                   const Pyynto& pyynto, bool lahdon, Neuvo& neuvo) {
  const bool tunnettu = kanta.onko_kannassa(lahdon ? pyynto.tulos : pyynto.lahto);
  std::string teksti;
  for (const Merkitys& m : rivi.merkitykset) {
    const std::string korvaava = pyynto.korvattu(lahdon, m.nimi).rivi();
    const bool vastaa_nyt = vastaa(kanta, korvaava);
    if (tunnettu && !vastaa_nyt) continue;
    if (vastaa_nyt) neuvo.pyynnot.push_back(korvaava);
    teksti += std::string(teksti.empty() ? "" : " tai ") + "'" + m.nimi + "' (" + m.selitys + ")";
  }
  return teksti.empty() ? "" : std::string(rivi.sana) + ": " + teksti;
}

// Up to kLahimpia names for an unknown unit that answer in its place.
std::vector<std::string> vastaavat_lahimmat(const Saantokanta& kanta, const Pyynto& pyynto,
                                            bool lahdon, Neuvo& neuvo) {
  const std::string& nimi = lahdon ? pyynto.lahto : pyynto.tulos;
  const std::string& toinen = lahdon ? pyynto.tulos : pyynto.lahto;
  std::vector<std::string> nimet;
  for (const std::string& ehdokas : lahimmat_yhteydessa(kanta, nimi, toinen)) {
    const std::string korvaava = pyynto.korvattu(lahdon, ehdokas).rivi();
    if (!vastaa(kanta, korvaava)) continue;
    nimet.push_back(ehdokas);
    neuvo.pyynnot.push_back(korvaava);
  }
  return nimet;
}

// Both units unknown: the request of the nearest names of each that answers.
bool kaksi_tuntematonta(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo) {
  if (kanta.onko_kannassa(pyynto.lahto) || kanta.onko_kannassa(pyynto.tulos)) return false;
  const std::vector<std::string> kaikki = kanta.hae_nimet_alkaen("");
  const std::string alku = "yksiköitä " + lainattu(pyynto.lahto) + " ja " + lainattu(pyynto.tulos) +
                           " ei ole tietokannassa";
  for (const std::string& lahto : lahimmat_nimet(pyynto.lahto, kaikki, 3)) {
    for (const std::string& tulos : lahimmat_nimet(pyynto.tulos, kaikki, 3)) {
      if (kirjoita(kanta, alku + "; ", Pyynto{pyynto.luku, lahto, tulos}.rivi(), neuvo)) {
        return true;
      }
    }
  }
  neuvo = {alku, {}};
  return true;
}

// The name of the base that the unknown unit differs from only in letter
// case, where that name does not answer either: KG in '5 km KG' means kg,
// and the lengths nearest to KG would mislead. Empty otherwise.
std::string toisen_suureen_kokoero(const Saantokanta& kanta, const Pyynto& pyynto, bool lahdon) {
  const std::string& nimi = lahdon ? pyynto.lahto : pyynto.tulos;
  for (const std::string& ehdokas : lahimmat_nimet(nimi, kanta.hae_nimet_alkaen(""), 1)) {
    if (sama_kirjainkoosta_viis(nimi, ehdokas) &&
        !vastaa(kanta, pyynto.korvattu(lahdon, ehdokas).rivi())) {
      return ehdokas;
    }
  }
  return "";
}

Neuvo tuntematon(const Saantokanta& kanta, const Pyynto& pyynto, bool lahdon) {
  Neuvo neuvo;
  if (kaksi_tuntematonta(kanta, pyynto, neuvo)) return neuvo;
  const std::string& nimi = lahdon ? pyynto.lahto : pyynto.tulos;
  if (const Monimerkitys* rivi = monimerkitys(nimi)) {
    neuvo.teksti = monimerkityksen_teksti(kanta, *rivi, pyynto, lahdon, neuvo);
    if (!neuvo.teksti.empty()) return neuvo;
  }
  const std::string kokoero = toisen_suureen_kokoero(kanta, pyynto, lahdon);
  if (!kokoero.empty()) {
    const Pyynto korvattu = pyynto.korvattu(lahdon, kokoero);
    neuvo.teksti = "yksikköä " + lainattu(nimi) + " ei ole tietokannassa; on " +
                   lainattu(lyhennetty_nimi(kokoero)) +
                   ", mutta mikään sääntö ei yhdistä yksiköitä " +
                   lainattu(lyhennetty_nimi(korvattu.lahto)) + " ja " +
                   lainattu(lyhennetty_nimi(korvattu.tulos));
    return neuvo;
  }
  const std::string lahimmat = luetteloksi(vastaavat_lahimmat(kanta, pyynto, lahdon, neuvo));
  neuvo.teksti = "yksikköä " + lainattu(nimi) + " ei ole tietokannassa" +
                 (lahimmat.empty() ? "" : "; lähimmät: " + lahimmat);
  return neuvo;
}

// A few of the units that nimi converts to: those whose names are nearest
// to nimi, among equally near ones those fewer rules away, then in byte
// order. So km shows m before Gm, Mm and cm, and kg shows g and hg.
std::vector<std::string> esimerkit(const Saantokanta& kanta, const std::string& nimi) {
  std::map<std::string, std::size_t> askelia = {{nimi, 0}};
  for (std::deque<std::string> jono = {nimi}; !jono.empty(); jono.pop_front()) {
    const std::size_t seuraavat = askelia[jono.front()] + 1;
    for (const auto& naapuri : kanta.hae_naapurit(jono.front())) {
      if (askelia.emplace(naapuri.first, seuraavat).second) jono.push_back(naapuri.first);
    }
  }
  std::vector<std::tuple<std::size_t, std::size_t, std::string>> ehdokkaat;
  for (const auto& [yksikko, etaisyys] : askelia) {
    if (yksikko != nimi) ehdokkaat.emplace_back(muokkausetaisyys(nimi, yksikko), etaisyys, yksikko);
  }
  const std::size_t maara = std::min(kEsimerkkeja, ehdokkaat.size());
  std::partial_sort(ehdokkaat.begin(), ehdokkaat.begin() + maara, ehdokkaat.end());
  std::vector<std::string> nimet;
  for (std::size_t i = 0; i < maara; ++i) nimet.push_back(std::get<2>(ehdokkaat[i]));
  return nimet;
}

// Two known units of two quantities: a word of the table may have been
// meant in its other sense ("5 t min": "'t' on tässä tonni; tunti on 'h'").
bool toinen_merkitys(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo) {
  for (const bool lahdon : {true, false}) {
    const std::string& sana = lahdon ? pyynto.lahto : pyynto.tulos;
    const Monimerkitys* rivi = monimerkitys(sana);
    if (rivi == nullptr) continue;
    std::string tama;
    std::string muut;
    for (const Merkitys& m : rivi->merkitykset) {
      if (sana == m.nimi) {
        tama = m.selitys;
        continue;
      }
      const std::string korvaava = pyynto.korvattu(lahdon, m.nimi).rivi();
      if (!vastaa(kanta, korvaava)) continue;
      muut += std::string(muut.empty() ? "" : ", ") + m.selitys + " on '" + m.nimi + "'";
      neuvo.pyynnot.push_back(korvaava);
    }
    if (muut.empty()) continue;
    neuvo.teksti = lainattu(sana) + " on tässä " + tama + "; " + muut;
    return true;
  }
  neuvo = {};
  return false;
}

Neuvo reitin_neuvo(const Saantokanta& kanta, const Pyynto& pyynto) {
  if (!kanta.onko_kannassa(pyynto.lahto)) return tuntematon(kanta, pyynto, true);
  if (!kanta.onko_kannassa(pyynto.tulos)) return tuntematon(kanta, pyynto, false);
  if (vastaa(kanta, pyynto.rivi())) return {};
  Neuvo neuvo;
  if (toinen_merkitys(kanta, pyynto, neuvo)) return neuvo;
  const std::string& lahto = pyynto.lahto;
  const std::string& tulos = pyynto.tulos;
  return {"mikään sääntö ei yhdistä yksiköitä '" + lahto + "' ja '" + tulos + "'; " + lahto +
              " muuntuu esim. yksiköiksi " + luetteloksi(esimerkit(kanta, lahto)) + " ja " + tulos +
              " yksiköiksi " + luetteloksi(esimerkit(kanta, tulos)),
          {}};
}

// ---------------------------------------------------------------------------
// A line that is not a request.

bool alkaa(std::string_view teksti, std::size_t kohta, std::string_view alku) {
  return teksti.substr(kohta, alku.size()) == alku;
}

bool onko_numero(char merkki) { return std::isdigit(static_cast<unsigned char>(merkki)) != 0; }

bool vain_numeroita(const std::string& sana) {
  return !sana.empty() && std::all_of(sana.begin(), sana.end(), onko_numero);
}

Neuvo huono_luku(const std::string& sana) {
  return {"luku '" + sana + "' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3", {}};
}

// A decimal comma, or a number that goes on where the request's number
// stops, in sana, the first word of the line; false for neither.
bool luvun_vihje(const std::string& sana, std::size_t luvun_loppu, Neuvo& neuvo) {
  if (luvun_loppu >= sana.size()) return false;
  const char seuraava = sana[luvun_loppu];
  const bool numero = luvun_loppu + 1 < sana.size() && onko_numero(sana[luvun_loppu + 1]);
  if (seuraava == ',' && numero) {
    neuvo = {std::string(kDesimaalierotinOnPiste) + pilkku_pisteeksi(sana, 0, luvun_loppu), {}};
    return true;
  }
  if (onko_numero(seuraava) || std::string_view(".+-*/^").find(seuraava) != std::string::npos) {
    neuvo = huono_luku(sana);
    return true;
  }
  return false;
}

// The name of the rule base that nimi, with a slash, most likely means:
// "km/h" and "km/t" the unit kmh, "m/s" the unit mps, "mi/h" the unit mph,
// when both sides of the slash are units.
std::string kauttaviivaton(const Saantokanta& kanta, const std::string& nimi) {
  const std::size_t viiva = nimi.find('/');
  const std::string osoittaja = nimi.substr(0, viiva);
  std::string nimittaja = nimi.substr(viiva + 1);
  // "/t" is the Finnish "per tunti", an hour; t alone is the tonne.
  if (nimittaja == "t") nimittaja = "h";
  std::string potenssiton = nimittaja;
  if (!potenssiton.empty() && (potenssiton.back() == '2' || potenssiton.back() == '3')) {
    potenssiton.pop_back();
  }
  if (!kanta.onko_kannassa(osoittaja) || !kanta.onko_kannassa(potenssiton)) return "";
  std::vector<std::string> ehdokkaat = {osoittaja + "p" + nimittaja, osoittaja + nimittaja};
  if (osoittaja.size() > 1) ehdokkaat.push_back(osoittaja.substr(0, 1) + "p" + nimittaja);
  for (const std::string& ehdokas : ehdokkaat) {
    if (kanta.onko_kannassa(ehdokas)) return ehdokas;
  }
  return "";
}

// A sign that is no letter of a unit name, and what it stands for.
struct Korvaus {
  std::string_view merkki;
  std::string_view korvaava;
};
// Longer signs first: "°c" is Celsius, never c, the speed of light. A caret
// goes, as in m^2, whose power is the name's suffix digit.
const Korvaus kKorvaukset[] = {
    {"°C", "C"}, {"°c", "C"}, {"°F", "F"}, {"°f", "F"}, {"°K", "K"}, {"°", ""},
    {"µ", "u"},  {"μ", "u"},  {"²", "2"},  {"³", "3"},  {"^", ""},
};

// sana with every sign of kKorvaukset written as its replacement; loydetty
// is the first sign found, empty for none, and a slash counts as one.
std::string ilman_merkkeja(std::string_view sana, std::string& loydetty) {
  std::string korjattu;
  for (std::size_t i = 0; i < sana.size(); ++i) {
    const Korvaus* osuma = nullptr;
    for (const Korvaus& k : kKorvaukset) {
      if (alkaa(sana, i, k.merkki)) {
        osuma = &k;
        break;
      }
    }
    if (osuma == nullptr) {
      if (sana[i] == '/' && loydetty.empty()) loydetty = "/";
      korjattu += sana[i];
      continue;
    }
    if (loydetty.empty()) loydetty = osuma->merkki;
    korjattu += osuma->korvaava;
    i += osuma->merkki.size() - 1;
  }
  return korjattu;
}

// The sign's own text for the message: the degree sign of "°C" alone.
std::string merkki_viestiin(const std::string& loydetty) {
  return alkaa(loydetty, 0, "°") ? "°" : loydetty;
}

// The name meant by a word that holds a sign: "°" alone is the angle degree.
std::string merkiton_nimi(const Saantokanta& kanta, std::string_view sana, std::string& loydetty) {
  // The ångström's letter, or U+212B ANGSTROM SIGN, alone.
  if (sana == "Å" || sana == "\xe2\x84\xab") {
    loydetty = std::string(sana);
    return "angstrom";
  }
  std::string korjattu = ilman_merkkeja(sana, loydetty);
  if (sana == "°") korjattu = "deg";
  if (korjattu.find('/') != std::string::npos) korjattu = kauttaviivaton(kanta, korjattu);
  return korjattu;
}

// The names that may be meant by sana, a word in a unit position that is no
// unit name, each to be tried in its place, and the cause of its refusal.
bool sanan_syy(const Saantokanta& kanta, const std::string& sana, std::string& syy,
               std::vector<std::string>& ehdokkaat, const std::string& toinen) {
  std::string loydetty;
  const std::string merkiton = merkiton_nimi(kanta, sana, loydetty);
  if (!loydetty.empty()) {
    syy = "merkki '" + merkki_viestiin(loydetty) + "' ei kuulu yksikön nimeen";
    if (kanta.onko_kannassa(merkiton)) ehdokkaat.push_back(merkiton);
    return true;
  }
  if (std::none_of(sana.begin(), sana.end(), [](char c) { return c & 0x80; })) return false;
  syy = kVainKirjaimia;
  const std::string kirjaimin = translitteroi(sana);
  if (kanta.onko_kannassa(kirjaimin)) {
    ehdokkaat.push_back(kirjaimin);
    return true;
  }
  // An inflected form ("kilometriä", "sylä") is a letter or two from its
  // name; the checker suggests by the same rule.
  std::vector<std::string> yhteydessa = kanta.saavutettavat(toinen);
  if (yhteydessa.empty()) {
    yhteydessa = kanta.hae_nimet_alkaen("");
  } else {
    yhteydessa.push_back(toinen);
  }
  const std::string tarkoitettu = tarkoitettu_nimi(sana, yhteydessa);
  if (!tarkoitettu.empty()) ehdokkaat.push_back(tarkoitettu);
  return true;
}

// The names to try in place of sana: itself when it is a unit name, the
// names its cause of refusal points to otherwise, with the cause in syy;
// false when no cause of its refusal is recognised.
bool vaihtoehdot(const Saantokanta& kanta, const std::string& sana, const std::string& toinen,
                 std::string& syy, std::vector<std::string>& nimet) {
  if (Saantokanta::onko_yksikko(sana)) {
    nimet = {sana};
    return true;
  }
  return sanan_syy(kanta, sana, syy, nimet, toinen);
}

// Two words after the number, one of them or both no unit name: the cause
// for the first, with the names that answer in its place ("kirjoita 'X'",
// "lähimmät: ..."), or the whole request where both words needed a change.
bool kahden_sanan_neuvo(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo) {
  std::string lahdon_syy;
  std::string tuloksen_syy;
  std::vector<std::string> lahdot;
  std::vector<std::string> tulokset;
  if (!vaihtoehdot(kanta, pyynto.lahto, pyynto.tulos, lahdon_syy, lahdot) ||
      !vaihtoehdot(kanta, pyynto.tulos, pyynto.lahto, tuloksen_syy, tulokset)) {
    return false;
  }
  const bool molemmat = !lahdon_syy.empty() && !tuloksen_syy.empty();
  neuvo = {lahdon_syy.empty() ? tuloksen_syy : lahdon_syy, {}};
  std::vector<std::string> nimet;
  for (const std::string& lahto : lahdot) {
    for (const std::string& tulos : tulokset) {
      const Pyynto korvattu{pyynto.luku, lahto, tulos};
      if (!vastaa(kanta, korvattu.rivi())) continue;
      nimet.push_back(lahdon_syy.empty() ? tulos : lahto);
      neuvo.pyynnot.push_back(korvattu.rivi());
    }
  }
  if (molemmat && !nimet.empty()) {
    neuvo.pyynnot.resize(1);
    neuvo.teksti += "; kirjoita " + lainattu(neuvo.pyynnot[0]);
  } else if (nimet.size() == 1) {
    neuvo.teksti += "; kirjoita " + lainattu(nimet[0]);
  } else if (nimet.size() > 1) {
    neuvo.teksti += "; lähimmät: " + luetteloksi(nimet);
  }
  return true;
}

bool on_ohjesana(const Sanat& sanat, std::initializer_list<const char*> sanasto) {
  if (sanat.size() != 1) return false;
  std::string sana = sanat[0];
  for (char& merkki : sana)
    merkki = static_cast<char>(std::tolower(static_cast<unsigned char>(merkki)));
  for (const char* ohjesana : sanasto) {
    if (sana == ohjesana) return true;
  }
  return false;
}

// "help", "?", "quit" and the like: what a request is and how to end.
bool ohjeen_neuvo(const Saantokanta& kanta, const Sanat& sanat, Neuvo& neuvo) {
  const bool ohje = on_ohjesana(sanat, {"help", "?", "-h", "--help", "apua", "ohje"});
  const bool lopetus = on_ohjesana(sanat, {"quit", "exit", "q", "lopeta", "poistu", "bye"});
  if (!ohje && !lopetus) return false;
  const std::string muoto = "pyyntö: LUKU YKSIKKÖ TULOSYKSIKKÖ";
  neuvo = lopetus ? esimerkilla(kanta, "lopetus Ctrl-D; " + muoto, "5", "; man muunnos")
                  : esimerkilla(kanta, muoto, "5", "; lopetus Ctrl-D; man muunnos");
  return true;
}

// A first word that is a number glued to a unit whose name begins with e or
// E ("5eV"), which the number's exponent swallows.
bool liimattu_neuvo(const Saantokanta& kanta, const Sanat& sanat, Neuvo& neuvo) {
  const std::string& sana = sanat[0];
  for (std::size_t pituus = sana.size() - 1; pituus > 0; --pituus) {
    double arvo = 0;
    std::size_t kaytetty = 0;
    const std::string luku = sana.substr(0, pituus);
    if (!lue_luku(luku, arvo, kaytetty) || kaytetty != pituus) continue;
    if (!Saantokanta::onko_yksikko(sana.substr(pituus))) continue;
    Sanat erikseen = sanat;
    erikseen[0] = sana.substr(pituus);
    erikseen.insert(erikseen.begin(), luku);
    return kirjoita(kanta, "luku ja yksikkö erikseen: ", yhdista(erikseen), neuvo);
  }
  return false;
}

// No number at the start: a number later among the words, or none at all.
Neuvo luvuton_neuvo(const Saantokanta& kanta, const Sanat& sanat) {
  Neuvo neuvo;
  if (liimattu_neuvo(kanta, sanat, neuvo)) return neuvo;
  const char eka = sanat[0][0];
  if (onko_numero(eka) || std::string_view("+-.").find(eka) != std::string::npos) {
    return huono_luku(sanat[0]);
  }
  for (std::size_t i = 1; i < sanat.size(); ++i) {
    double arvo = 0;
    std::size_t kaytetty = 0;
    if (!lue_luku(sanat[i], arvo, kaytetty) || kaytetty != sanat[i].size()) continue;
    Sanat alkuun = sanat;
    alkuun.erase(alkuun.begin() + static_cast<std::ptrdiff_t>(i));
    alkuun.insert(alkuun.begin(), sanat[i]);
    if (kirjoita(kanta, "luku ensin: ", yhdista(alkuun), neuvo)) return neuvo;
  }
  if (kirjoita(kanta, "luku puuttuu: ", "1 " + yhdista(sanat), neuvo)) return neuvo;
  return muodon_neuvo(kanta, "luku puuttuu; ");
}

// "1 000 m km": the digits of the number split by a blank.
bool tuhannet_neuvo(const Saantokanta& kanta, const std::string& luku, const Sanat& loput,
                    Neuvo& neuvo) {
  if (!vain_numeroita(luku) || loput.size() < 3) return false;
  std::string yhdessa = luku;
  std::size_t i = 0;
  for (; i < loput.size() && loput[i].size() == 3 && vain_numeroita(loput[i]); ++i) {
    yhdessa += loput[i];
  }
  if (i == 0 || loput.size() - i != 2) return false;
  return kirjoita(
      kanta, "luvussa ei ole välilyöntejä: ", yhdessa + " " + loput[i] + " " + loput[i + 1], neuvo);
}

// More than two words after the number: the first two units that answer.
bool ylimaarainen_neuvo(const Saantokanta& kanta, const std::string& luku, const Sanat& loput,
                        Neuvo& neuvo) {
  const std::size_t maara = std::min(loput.size(), kKokeiltaviaSanoja);
  for (std::size_t i = 0; i < maara; ++i) {
    if (!kanta.onko_kannassa(loput[i])) continue;
    for (std::size_t j = i + 1; j < maara; ++j) {
      if (!kanta.onko_kannassa(loput[j]) || loput[j] == loput[i]) continue;
      const std::string pyynto = luku + " " + loput[i] + " " + loput[j];
      if (kirjoita(kanta, "ylimääräisiä sanoja: ", pyynto, neuvo)) return true;
    }
  }
  return false;
}

// One word after the number: the target is missing.
Neuvo yhden_sanan_neuvo(const Saantokanta& kanta, const std::string& luku,
                        const std::string& sana) {
  Neuvo neuvo;
  if (kanta.onko_kannassa(sana)) {
    for (const std::string& tulos : esimerkit(kanta, sana)) {
      if (kirjoita(kanta, "tulosyksikkö puuttuu; ", luku + " " + sana + " " + tulos, neuvo,
                   "esim. ")) {
        return neuvo;
      }
    }
  }
  if (kahden_sanan_neuvo(kanta, Pyynto{luku, sana, sana}, neuvo)) {
    neuvo.teksti = "tulosyksikkö puuttuu; " + neuvo.teksti;
    neuvo.pyynnot.clear();
    return neuvo;
  }
  return muodon_neuvo(kanta, "tulosyksikkö puuttuu; ", luku);
}

// A line with a number at its start that is no request.
Neuvo lukuisan_neuvo(const Saantokanta& kanta, const Sanat& sanat, const std::string& siistitty,
                     std::size_t luvun_loppu) {
  Neuvo neuvo;
  if (luvun_vihje(sanat[0], luvun_loppu, neuvo)) return neuvo;
  const std::string luku = siistitty.substr(0, luvun_loppu);
  const Sanat loput = sanoiksi(std::string_view(siistitty).substr(luvun_loppu));
  if (loput.empty()) return muodon_neuvo(kanta, "yksiköt puuttuvat; ", luku);
  if (loput.size() == 1) return yhden_sanan_neuvo(kanta, luku, loput[0]);
  if (loput.size() == 2 && kahden_sanan_neuvo(kanta, Pyynto{luku, loput[0], loput[1]}, neuvo)) {
    return neuvo;
  }
  if (loput.size() == 2) {
    return esimerkilla(kanta, "yksikön nimi on kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3", luku);
  }
  if (tuhannet_neuvo(kanta, luku, loput, neuvo)) return neuvo;
  if (ylimaarainen_neuvo(kanta, luku, loput, neuvo)) return neuvo;
  return muodon_neuvo(kanta, "liikaa sanoja; ", luku);
}

Neuvo muodon_vika(const Saantokanta& kanta, std::string_view rivi) {
  const std::string siistitty(karsi_valit(rivi));
  const Sanat sanat = sanoiksi(siistitty);
  Neuvo neuvo;
  if (sanat.empty()) return muodon_neuvo(kanta, "");
  if (ohjeen_neuvo(kanta, sanat, neuvo)) return neuvo;
  double arvo = 0;
  std::size_t luvun_loppu = 0;
  if (!lue_luku(siistitty, arvo, luvun_loppu)) return luvuton_neuvo(kanta, sanat);
  return lukuisan_neuvo(kanta, sanat, siistitty, luvun_loppu);
}

// The columns of a UTF-8 text: its bytes that begin a character.
std::size_t sarakkeita(std::string_view teksti) {
  return static_cast<std::size_t>(
      std::count_if(teksti.begin(), teksti.end(), [](char c) { return !onko_jatkotavu(c); }));
}

// The longest start of teksti within leveys columns, cut at a UTF-8
// character's start.
std::string_view alku_leveydella(std::string_view teksti, std::size_t leveys) {
  std::size_t pituus = 0;
  for (std::size_t sarake = 0; pituus < teksti.size(); ++pituus) {
    if (onko_jatkotavu(teksti[pituus])) continue;
    if (sarake++ == leveys) break;
  }
  return teksti.substr(0, pituus);
}

}  // namespace

std::vector<std::string> lahimmat_yhteydessa(const Saantokanta& kanta, std::string_view nimi,
                                             const std::string& toinen) {
  // A name that the other unit cannot be converted to would fail again.
  std::vector<std::string> ehdokkaat = kanta.saavutettavat(toinen);
  if (ehdokkaat.empty()) {
    ehdokkaat = kanta.hae_nimet_alkaen("");
  } else {
    ehdokkaat.push_back(toinen);
  }
  return lahimmat_nimet(nimi, ehdokkaat, kLahimpia);
}

namespace {

// Characters that a keyboard or a copied text gives in place of an ASCII
// one the request needs, and that its error line shows alike: the no-break,
// figure, thin and narrow no-break spaces (a Finnish thousands space is
// often one), and the minus sign and en dash that typesetting writes for -.
struct Erikoismerkki {
  std::string_view merkki;
  std::string_view koodi;
  char korvaava;
  std::string_view nimi;
};
const Erikoismerkki kErikoismerkit[] = {
    {"\xc2\xa0", "U+00A0", ' ', "välilyönti"},     {"\xe2\x80\x87", "U+2007", ' ', "välilyönti"},
    {"\xe2\x80\x89", "U+2009", ' ', "välilyönti"}, {"\xe2\x80\xaf", "U+202F", ' ', "välilyönti"},
    {"\xe2\x88\x92", "U+2212", '-', "miinus"},     {"\xe2\x80\x93", "U+2013", '-', "miinus"},
};

// rivi with each of those characters as its ASCII one; loydetty is the
// first found, and stays null for none.
std::string ascii_merkein(std::string_view rivi, const Erikoismerkki*& loydetty) {
  std::string korjattu;
  for (std::size_t i = 0; i < rivi.size(); ++i) {
    const Erikoismerkki* osuma =
        std::find_if(std::begin(kErikoismerkit), std::end(kErikoismerkit),
                     [&](const Erikoismerkki& m) { return alkaa(rivi, i, m.merkki); });
    if (osuma == std::end(kErikoismerkit)) {
      korjattu += rivi[i];
      continue;
    }
    if (loydetty == nullptr) loydetty = osuma;
    korjattu += osuma->korvaava;
    i += osuma->merkki.size() - 1;
  }
  return korjattu;
}

// A line with such a character, which looks like a request in its error
// line: the character named, then the line in ASCII that answers, or the
// hint of that line, whose suggestions hold only ASCII ones. False for a
// line without one.
bool erikoismerkin_neuvo(const Saantokanta& kanta, std::string_view rivi, Neuvo& neuvo) {
  // The parse reads up to a line feed, which a line from the prompt never
  // holds.
  const Erikoismerkki* loydetty = nullptr;
  const std::string korjattu = ascii_merkein(rivi.substr(0, rivi.find('\n')), loydetty);
  if (loydetty == nullptr) return false;
  const std::string alku = "merkki " + std::string(loydetty->koodi) + " ei ole tavallinen " +
                           std::string(loydetty->nimi);
  if (kirjoita(kanta, alku + ": ", yhdista(sanoiksi(korjattu)), neuvo)) return true;
  neuvo = ::neuvo(kanta, korjattu, jasenna_pyynto(korjattu));
  neuvo.teksti = alku + (neuvo.teksti.empty() ? "" : "; " + neuvo.teksti);
  return true;
}

}  // namespace

Neuvo neuvo(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto) {
  Neuvo merkin_neuvo;
  if (!pyynto.jasennelty && erikoismerkin_neuvo(kanta, rivi, merkin_neuvo)) return merkin_neuvo;
  if (!pyynto.jasennelty) return muodon_vika(kanta, rivi);
  // The number as typed, for suggested requests: the parse keeps only its
  // value.
  const std::string_view siistitty = karsi_valit(rivi);
  double arvo = 0;
  std::size_t luvun_loppu = 0;
  lue_luku(siistitty, arvo, luvun_loppu);
  return reitin_neuvo(
      kanta, Pyynto{std::string(siistitty.substr(0, luvun_loppu)), pyynto.lahto, pyynto.tulos});
}

std::string vihje(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto) {
  return neuvo(kanta, rivi, pyynto).teksti;
}

std::vector<std::string> vihjeen_rivit(std::string_view teksti, std::size_t sarakkeet) {
  const std::string sisennys = "  ";
  const std::size_t leveys = std::max<std::size_t>(sarakkeet, 20) - sisennys.size();
  std::vector<std::string> rivit;
  while (!teksti.empty()) {
    const bool viimeinen = rivit.size() == 1;
    if (sarakkeita(teksti) <= leveys) {
      rivit.push_back(sisennys + std::string(teksti));
      break;
    }
    // The last line keeps a column for the ellipsis.
    std::string_view mahtuu = alku_leveydella(teksti, viimeinen ? leveys - 1 : leveys);
    const std::size_t vali = mahtuu.rfind(' ');
    if (vali != std::string_view::npos && vali > 0) mahtuu = mahtuu.substr(0, vali);
    rivit.push_back(sisennys + std::string(mahtuu) + (viimeinen ? "…" : ""));
    if (viimeinen) break;
    teksti = karsi_valit(teksti.substr(mahtuu.size()));
  }
  return rivit;
}

std::string vihjeen_tekstina(std::string_view teksti) {
  const unsigned sarakkeet = jarjestelma::paatteen_leveys(STDERR_FILENO);
  std::string rivit;
  for (const std::string& rivi : vihjeen_rivit(nakyvaksi(teksti), sarakkeet ? sarakkeet : 80)) {
    rivit += rivi + '\n';
  }
  return rivit;
}
