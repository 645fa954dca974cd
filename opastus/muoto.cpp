// The line's form: a word such as "help", a missing or extra word, a
// number glued to its unit, a line with a typeset space or minus, and the
// request read the way people write one.

#include <algorithm>
#include <iterator>

#include "opastus/neuvonta.h"
#include "opastus/nimivika.h"
#include "rules/pyyntorivi.h"
#include "util/luku.h"
#include "util/teksti.h"

namespace opastus {

namespace {

// Extra words are tried in pairs among this many words at most: a long
// line of words costs no more than a few dozen searches.
constexpr std::size_t kKokeiltaviaSanoja = 8;
// The words of a line that is read as a request: more would be no request.
constexpr std::size_t kTulkittaviaSanoja = 8;

// Whether sana is a number and nothing more.
bool lue_kokonaan(const std::string& sana) {
  double arvo = 0;
  std::size_t kaytetty = 0;
  return lue_luku(sana, arvo, kaytetty) && kaytetty == sana.size();
}

bool on_ohjesana(const Sanat& sanat, std::initializer_list<const char*> sanasto) {
  if (sanat.size() != 1) return false;
  const std::string sana = pienin_kirjaimin(sanat[0]);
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
    const std::string luku = sana.substr(0, pituus);
    if (!lue_kokonaan(luku)) continue;
    if (!Saantokanta::onko_yksikko(sana.substr(pituus))) continue;
    Sanat erikseen = sanat;
    erikseen[0] = sana.substr(pituus);
    erikseen.insert(erikseen.begin(), luku);
    return neuvo_jos_vastaa(kanta, "luku ja yksikkö erikseen: ", yhdista(erikseen), neuvo);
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
    if (!lue_kokonaan(sanat[i])) continue;
    Sanat alkuun = sanat;
    alkuun.erase(alkuun.begin() + static_cast<std::ptrdiff_t>(i));
    alkuun.insert(alkuun.begin(), sanat[i]);
    if (neuvo_jos_vastaa(kanta, "luku ensin: ", yhdista(alkuun), neuvo)) return neuvo;
  }
  if (neuvo_jos_vastaa(kanta, "luku puuttuu: ", "1 " + yhdista(sanat), neuvo)) return neuvo;
  return muodon_neuvo(kanta, "luku puuttuu; ");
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
      if (neuvo_jos_vastaa(kanta, "ylimääräisiä sanoja: ", pyynto, neuvo)) return true;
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
      if (neuvo_jos_vastaa(kanta, "tulosyksikkö puuttuu; ", luku + " " + sana + " " + tulos, neuvo,
                           "esim. ")) {
        return neuvo;
      }
    }
  }
  if (kahden_sanan_neuvo(kanta, Pyynto{luku, sana, sana}, neuvo) && !neuvo.teksti.empty()) {
    neuvo.teksti = "tulosyksikkö puuttuu; " + neuvo.teksti;
    neuvo.pyynnot.clear();
    return neuvo;
  }
  return muodon_neuvo(kanta, "tulosyksikkö puuttuu; ", luku);
}

// Why one of two words after the number is no unit name, by the explainer;
// the rule of a unit name where both are unit names.
std::string nimien_vika(const Sanat& nimet) {
  for (const std::string& nimi : nimet) {
    if (!Saantokanta::onko_yksikko(nimi)) return selita_nimi(Nimenrooli::pyynto, nimi).syy;
  }
  return "yksikön nimi on kirjaimia a–z, A–Z, lopussa ehkä 2 tai 3";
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
  if (loput.size() == 2) return esimerkilla(kanta, nimien_vika(loput), luku);
  if (tuhannet_neuvo(kanta, luku, loput, neuvo)) return neuvo;
  // "1 5 km m": which of the numbers was meant is not for the hint to say.
  if (lue_kokonaan(loput[0])) return {"pyynnössä on yksi luku; " + std::string(kMuoto), {}};
  if (ylimaarainen_neuvo(kanta, luku, loput, neuvo)) return neuvo;
  return muodon_neuvo(kanta, "liikaa sanoja; ", luku);
}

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
constexpr Erikoismerkki kErikoismerkit[] = {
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
  if (neuvo_jos_vastaa(kanta, alku + ": ", yhdista(sanoiksi(korjattu)), neuvo)) return true;
  neuvo = ::neuvo(kanta, korjattu);
  neuvo.teksti = alku + (neuvo.teksti.empty() ? "" : "; " + neuvo.teksti);
  return true;
}

// The line's words read the way people write a request: a leading verb
// dropped, a sign joined to its digits, the number's readings, connecting
// words dropped and a name of two words joined; syy tells the first change.
struct Luenta {
  std::vector<Lukutulkinta> luvut;
  Sanat nimet;
  std::string syy;
  void muutos(const std::string& miksi) {
    if (syy.empty()) syy = miksi;
  }
};

bool lue_sanat(const Saantokanta& kanta, Sanat sanat, Luenta& luenta) {
  if (!sanat.empty() && onko_verbi(pienin_kirjaimin(sanat[0]))) {
    luenta.muutos("sana " + heittomerkeissa(sanat[0]) + " ei kuulu pyyntöön");
    sanat.erase(sanat.begin());
  }
  if (sanat.size() > 1 && (sanat[0] == "-" || sanat[0] == "+")) {
    sanat[1] = sanat[0] + sanat[1];
    sanat.erase(sanat.begin());
    luenta.muutos("etumerkki kuuluu lukuun");
  }
  if (sanat.empty()) return false;
  luenta.luvut = luvun_tulkinnat(sanat[0]);
  if (luenta.luvut.empty()) {
    double arvo = 0;
    std::size_t kaytetty = 0;
    if (!lue_luku(sanat[0], arvo, kaytetty)) return false;
    luenta.luvut = {{sanat[0].substr(0, kaytetty), ""}};
    if (kaytetty < sanat[0].size()) sanat.insert(sanat.begin() + 1, sanat[0].substr(kaytetty));
  } else {
    luenta.muutos(luenta.luvut.size() == 1 ? luenta.luvut[0].syy : "luvussa on pilkku");
  }
  for (std::size_t i = 1; i < sanat.size(); ++i) {
    if (onko_sidesana(pienin_kirjaimin(sanat[i]))) {
      luenta.muutos("sana " + heittomerkeissa(sanat[i]) + " ei kuulu pyyntöön");
      continue;
    }
    luenta.nimet.push_back(sanat[i]);
  }
  // "fl oz": a name of two words.
  for (std::size_t i = 0; luenta.nimet.size() == 3 && i + 1 < 3; ++i) {
    const std::string yhdessa = luenta.nimet[i] + luenta.nimet[i + 1];
    if (!kanta.onko_kannassa(yhdessa)) continue;
    luenta.muutos("yksikön nimi on yksi sana: " + heittomerkeissa(yhdessa));
    luenta.nimet[i] = yhdessa;
    luenta.nimet.erase(luenta.nimet.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  return luenta.nimet.size() == 1 || luenta.nimet.size() == 2;
}

// "5kmm", "100 CF": the one word split into two units, where exactly one
// split gives a request that answers.
bool jaa_sana(const Saantokanta& kanta, const std::string& luku, Luenta& luenta) {
  const std::string sana = luenta.nimet[0];
  Sanat loydetyt;
  for (std::size_t i = 1; i < sana.size(); ++i) {
    const std::string lahto = sana.substr(0, i);
    const std::string tulos = sana.substr(i);
    if (!kanta.onko_kannassa(lahto) || !kanta.onko_kannassa(tulos)) continue;
    if (!vastaa(kanta, luku + " " + lahto + " " + tulos)) continue;
    if (!loydetyt.empty()) return false;
    loydetyt = {lahto, tulos};
  }
  if (loydetyt.empty()) return false;
  luenta.nimet = loydetyt;
  luenta.muutos("yksiköt erikseen");
  return true;
}

// The first request of the readings of the two names that answers, with
// the cause of the first change; empty for none. Where only one name
// changed, nimi is the name put in its place.
std::string vastaava_pari(const Saantokanta& kanta, const std::string& luku, const Luenta& luenta,
                          std::string& syy, std::string& nimi) {
  const std::vector<Nimitulkinta> lahdot = nimen_tulkinnat(kanta, luenta.nimet[0]);
  const std::vector<Nimitulkinta> tulokset = nimen_tulkinnat(kanta, luenta.nimet[1]);
  for (const Nimitulkinta& lahto : lahdot) {
    for (const Nimitulkinta& tulos : tulokset) {
      const std::string rivi = luku + " " + lahto.nimi + " " + tulos.nimi;
      // A unit to itself answers, but was never meant; the names as read
      // are the line itself, which does not answer.
      const bool ennallaan = luenta.syy.empty() && lahto.syy.empty() && tulos.syy.empty();
      if (ennallaan || lahto.nimi == tulos.nimi || !vastaa(kanta, rivi)) continue;
      const bool molemmat_puuttuvat =
          !kanta.onko_kannassa(luenta.nimet[0]) && !kanta.onko_kannassa(luenta.nimet[1]);
      if (!luenta.syy.empty()) {
        syy = luenta.syy;
      } else if (molemmat_puuttuvat && alkaa(lahto.syy, 0, "yksikköä ") &&
                 alkaa(tulos.syy, 0, "yksikköä ")) {
        syy = "yksiköitä " + heittomerkeissa(luenta.nimet[0]) + " ja " +
              heittomerkeissa(luenta.nimet[1]) + " ei ole tietokannassa";
      } else {
        syy = !lahto.syy.empty() ? lahto.syy : tulos.syy;
      }
      if (luenta.syy.empty() && (lahto.syy.empty() || tulos.syy.empty())) {
        nimi = lahto.syy.empty() ? tulos.nimi : lahto.nimi;
      }
      return rivi;
    }
  }
  return "";
}

}  // namespace

bool tulkittu_neuvo(const Saantokanta& kanta, const Sanat& sanat, Neuvo& neuvo) {
  if (sanat.empty() || sanat.size() > kTulkittaviaSanoja) return false;
  Luenta luenta;
  if (!lue_sanat(kanta, sanat, luenta)) return false;
  if (luenta.nimet.size() == 1 && !jaa_sana(kanta, luenta.luvut[0].luku, luenta)) return false;
  const std::string alkuperainen = yhdista(sanat);
  Neuvo loydetty;
  std::string syy;
  std::string nimi;
  for (const Lukutulkinta& luku : luenta.luvut) {
    std::string tama;
    const std::string pyynto = vastaava_pari(kanta, luku.luku, luenta, tama, nimi);
    if (pyynto.empty() || pyynto == alkuperainen || tama.empty()) continue;
    if (syy.empty()) syy = tama;
    loydetty.pyynnot.push_back(pyynto);
  }
  if (loydetty.pyynnot.empty()) return false;
  // One name put in place of one: that name, as the hints of a name say it.
  if (loydetty.pyynnot.size() == 1 && !nimi.empty()) {
    neuvo = {syy + "; kirjoita " + heittomerkeissa(nimi), loydetty.pyynnot};
    return true;
  }
  std::string tarjous;
  for (std::size_t i = 0; i < loydetty.pyynnot.size(); ++i) {
    tarjous += (i == 0 ? "" : " tai ") + heittomerkeissa(loydetty.pyynnot[i]);
  }
  neuvo = {syy + "; kirjoita " + tarjous, loydetty.pyynnot};
  return true;
}

Neuvo muodon_vika(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto) {
  const std::string siistitty(karsi_valit(rivi));
  const Sanat sanat = sanoiksi(siistitty);
  Neuvo neuvo;
  if (erikoismerkin_neuvo(kanta, rivi, neuvo)) return neuvo;
  if (sanat.empty()) return muodon_neuvo(kanta, "");
  if (ohjeen_neuvo(kanta, sanat, neuvo)) return neuvo;
  if (tulkittu_neuvo(kanta, sanat, neuvo)) return neuvo;
  // The parse read the number at the start of this trimmed line.
  if (pyynto.luku.tyhja()) return luvuton_neuvo(kanta, sanat);
  return lukuisan_neuvo(kanta, sanat, siistitty, pyynto.luku.loppu - pyynto.luku.alku);
}



}  // namespace opastus
