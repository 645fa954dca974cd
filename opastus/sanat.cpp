// Words: those with two meanings here, the names people expect for a unit,
// the units left out on purpose, the words around a request, and the base
// forms of inflected words.

#include <algorithm>
#include <iterator>

#include "opastus/neuvonta.h"
#include "opastus/voikko.h"
#include "util/teksti.h"

namespace opastus {

namespace {

// Finnish words a user types for a unit, with more than one meaning here:
// each candidate name with what it is. Rows hold names of the bundled
// database; a candidate that does not answer in a request is left out.
// The avoirdupois ounce, and the troy ounce of precious metals.
constexpr Merkitys kUnssi[] = {{"oz", "28.3 g"}, {"ozt", "31.1 g, troijan"}};
// The US liquid gallon and the imperial gallon.
constexpr Merkitys kGallona[] = {{"gal", "3.79 l, Yhdysvaltain"},
                                 {"impgal", "4.55 l, brittiläinen"}};
// Only the oil barrel has a name; old barrels differed by the goods.
constexpr Merkitys kTynnyri[] = {{"bbl", "159 l, öljytynnyri"}};
// The US cup; a Finnish recipe's cup is measured in decilitres.
constexpr Merkitys kKuppi[] = {{"cup", "237 ml, Yhdysvaltain"}, {"dl", "desilitra"}};
// An angle or a temperature.
constexpr Merkitys kAste[] = {{"deg", "kulma"}, {"C", "celsiusaste"}};
// t is the tonne here; the Finnish abbreviation of tunti is t too.
constexpr Merkitys kT[] = {{"t", "tonni"}, {"h", "tunti"}};
// Megabits and megabytes: people write both as Mb.
constexpr Merkitys kMb[] = {{"Mbit", "megabitti"}, {"MB", "megatavu"}};

constexpr Monimerkitys kMonimerkitykset[] = {
    {"unssi", kUnssi, std::size(kUnssi)},       {"gallona", kGallona, std::size(kGallona)},
    {"tynnyri", kTynnyri, std::size(kTynnyri)}, {"kuppi", kKuppi, std::size(kKuppi)},
    {"aste", kAste, std::size(kAste)},          {"t", kT, std::size(kT)},
    {"Mb", kMb, std::size(kMb)},                {"mb", kMb, std::size(kMb)},
};

// Words people type for a unit whose name here is another, where the word
// is no near spelling of it: the nautical mile (NM would be the nanometre
// by its letters), the ton, the Finnish words for a centimetre and a cubic
// metre, the food calorie, which is the kilocalorie, and English words.
struct Odotettu {
  std::string_view sana;
  const char* nimi;
};
constexpr Odotettu kOdotetut[] = {
    {"NM", "nmi"},      {"ton", "t"},      {"tons", "t"},       {"sentti", "cm"},
    {"kuutio", "m3"},   {"Cal", "kcal"},   {"kb", "kbit"},      {"Gb", "Gbit"},
    {"gb", "GB"},       {"hour", "h"},     {"hours", "h"},      {"meter", "m"},
    {"metre", "m"},     {"feet", "ft"},    {"foot", "ft"},      {"pound", "lb"},
    {"inches", "inch"}, {"mile", "mi"},    {"sec", "s"},        {"tunti", "h"},
    {"mailia", "mi"},   {"KMH", "kmh"},    {"KPH", "kmh"},      {"kph", "kmh"},
};

// Units the database leaves out on purpose, with why, as its comments say.
struct PoisJatetty {
  std::string_view sana;
  const char* lause;
};
constexpr PoisJatetty kPoisJatetyt[] = {
    {"kuukausi", "kuukautta ei ole tietokannassa, koska kuukaudet ovat eri pitkiä"},
    {"month", "kuukautta ei ole tietokannassa, koska kuukaudet ovat eri pitkiä"},
    {"kk", "kuukautta ei ole tietokannassa, koska kuukaudet ovat eri pitkiä"},
    {"kortteli",
     "korttelia ei ole tietokannassa, koska se on sekä pituus (1/4 kyynärää) että tilavuus "
     "(1/4 tuoppia)"},
    {"peninkulma", "peninkulmaa ei ole tietokannassa; uusi peninkulma on 10 km, esim. '1 km m'"},
};

// Words between the number and the units, or between the units, that join
// them in a sentence: dropped first, even where a unit has the name (in is
// the inch, but "5 km in m" asks for metres).
constexpr std::string_view kSidesanat[] = {"in",     "to",      "as",         "into", "->",
                                           "=",      "=>",      "muotoon",    "yksiköiksi",
                                           "on",     "is",      "equals",     "kohteeseen"};
constexpr std::string_view kVerbit[] = {"convert", "muunna", "laske", "paljonko", "kuinka"};

template <typename Taulu>
bool taulussa(const Taulu& taulu, std::string_view sana) {
  return std::find(std::begin(taulu), std::end(taulu), sana) != std::end(taulu);
}

// English plurals: "meters" meter, "inches" inch, "feet" foot.
std::string yksikoksi(const std::string& sana) {
  const auto loppuu = [&sana](std::string_view loppu) {
    return sana.size() > loppu.size() + 1 &&
           std::string_view(sana).substr(sana.size() - loppu.size()) == loppu;
  };
  if (loppuu("ches") || loppuu("shes") || loppuu("sses")) return sana.substr(0, sana.size() - 2);
  if (loppuu("ies")) return sana.substr(0, sana.size() - 3) + "y";
  if (loppuu("s") && !loppuu("ss")) return sana.substr(0, sana.size() - 1);
  return "";
}

}  // namespace

const Monimerkitys* monimerkitys(std::string_view sana) {
  for (const Monimerkitys& rivi : kMonimerkitykset) {
    if (sana == rivi.sana) return &rivi;
  }
  return nullptr;
}

const char* odotettu_nimi(std::string_view sana) {
  for (const Odotettu& rivi : kOdotetut) {
    if (sana == rivi.sana) return rivi.nimi;
  }
  return nullptr;
}

const char* pois_jatetty(std::string_view sana) {
  for (const PoisJatetty& rivi : kPoisJatetyt) {
    if (sana == rivi.sana) return rivi.lause;
  }
  return nullptr;
}

bool onko_sidesana(std::string_view sana) { return taulussa(kSidesanat, sana); }
bool onko_verbi(std::string_view sana) { return taulussa(kVerbit, sana); }

std::vector<std::string> perusmuodot(const std::string& sana) {
  std::vector<std::string> muodot = voikon_perusmuodot(sana);
  const std::string yksikko = yksikoksi(sana);
  if (!yksikko.empty()) muodot.push_back(yksikko);
  muodot.erase(std::remove(muodot.begin(), muodot.end(), sana), muodot.end());
  return muodot;
}

std::string monimerkityksen_teksti(const Saantokanta& kanta, const Monimerkitys& rivi,
                                   const Pyynto& pyynto, bool lahdon, Neuvo& neuvo) {
  const bool tunnettu = kanta.onko_kannassa(lahdon ? pyynto.tulos : pyynto.lahto);
  std::string teksti;
  for (std::size_t i = 0; i < rivi.maara; ++i) {
    const Merkitys& m = rivi.merkitykset[i];
    const std::string korvaava = pyynto.korvattu(lahdon, m.nimi).rivi();
    const bool vastaa_nyt = vastaa(kanta, korvaava);
    if (tunnettu && !vastaa_nyt) continue;
    if (vastaa_nyt) neuvo.pyynnot.push_back(korvaava);
    teksti += std::string(teksti.empty() ? "" : " tai ") + "'" + m.nimi + "' (" + m.selitys + ")";
  }
  return teksti.empty() ? "" : std::string(rivi.sana) + ": " + teksti;
}

bool toinen_merkitys(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo) {
  for (const bool lahdon : {true, false}) {
    const std::string& sana = lahdon ? pyynto.lahto : pyynto.tulos;
    const Monimerkitys* rivi = monimerkitys(sana);
    if (rivi == nullptr) continue;
    std::string tama;
    std::string muut;
    for (std::size_t i = 0; i < rivi->maara; ++i) {
      const Merkitys& m = rivi->merkitykset[i];
      if (sana == m.nimi) {
        tama = m.selitys;
        continue;
      }
      const std::string korvaava = pyynto.korvattu(lahdon, m.nimi).rivi();
      if (!vastaa(kanta, korvaava)) continue;
      muut += std::string(muut.empty() ? "" : ", ") + m.selitys + " on '" + m.nimi + "'";
      neuvo.pyynnot.push_back(korvaava);
    }
    if (muut.empty() || tama.empty()) continue;
    neuvo.teksti = heittomerkeissa(sana) + " on tässä " + tama + "; " + muut;
    return true;
  }
  neuvo = {};
  return false;
}

}  // namespace opastus
