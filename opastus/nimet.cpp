// Names: a unit the base lacks, letter case, letters outside a–z, signs and
// typeset characters in a name, and what each may have been meant as.

#include <algorithm>
#include <iterator>

#include "opastus/ehdotus.h"
#include "opastus/neuvonta.h"
#include "opastus/nimivika.h"
#include "util/teksti.h"

namespace opastus {

namespace {

constexpr std::size_t kTulkintoja = 4;

// A sign or a typeset character that is no letter of a unit name, and what
// it stands for. Longer signs first: "°c" is Celsius, never c, the speed of
// light. A caret goes, as in m^2, whose power is the name's suffix digit.
// The compatibility characters of CJK and letterlike symbols stand for the
// names they show.
struct Korvaus {
  std::string_view merkki;
  std::string_view korvaava;
};
constexpr Korvaus kKorvaukset[] = {
    {"°C", "C"},  {"°c", "C"},  {"°F", "F"},  {"°f", "F"},  {"°K", "K"},  {"°", ""},
    {"µ", "u"},   {"μ", "u"},   {"²", "2"},   {"³", "3"},   {"^", ""},
    {"℃", "C"},   {"℉", "F"},   {"\xe2\x84\xaa", "K"},   {"ℓ", "l"},   {"㎞", "km"}, {"㎏", "kg"},
    {"㎜", "mm"}, {"㎝", "cm"}, {"㎖", "ml"}, {"㎎", "mg"}, {"㎡", "m2"}, {"㎥", "m3"},
};

}  // namespace

bool korvattava_merkki(std::string_view sana, std::size_t kohta) {
  return std::any_of(std::begin(kKorvaukset), std::end(kKorvaukset),
                     [&](const Korvaus& k) { return alkaa(sana, kohta, k.merkki); });
}

namespace {

// The row of words with two meanings for nimi or for a base form of it
// ("astetta": aste).
const Monimerkitys* monimerkitys_muodoin(const std::string& nimi) {
  if (const Monimerkitys* rivi = monimerkitys(nimi)) return rivi;
  for (const std::string& muoto : perusmuodot(nimi)) {
    if (const Monimerkitys* rivi = monimerkitys(muoto)) return rivi;
  }
  return nullptr;
}

// sana with every sign of kKorvaukset written as its replacement; loydetty
// is the first sign found, empty for none, and a slash counts as one.
std::string ilman_merkkeja(std::string_view sana, std::string& loydetty) {
  std::string korjattu;
  for (std::size_t i = 0; i < sana.size(); ++i) {
    const Korvaus* osuma = std::find_if(std::begin(kKorvaukset), std::end(kKorvaukset),
                                        [&](const Korvaus& k) { return alkaa(sana, i, k.merkki); });
    if (osuma == std::end(kKorvaukset)) {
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

// The name of the rule base that nimi, with a slash, most likely means:
// "km/h" and "km/t" the unit kmh, "m/s" the unit mps, "mi/h" the unit mph,
// when both sides of the slash are units; letter case is mended on both.
std::string kauttaviivaton(const Saantokanta& kanta, const std::string& nimi) {
  const std::size_t viiva = nimi.find('/');
  for (const bool pieneksi : {false, true}) {
    std::string osoittaja = nimi.substr(0, viiva);
    std::string nimittaja = nimi.substr(viiva + 1);
    if (pieneksi) {
      osoittaja = pienin_kirjaimin(osoittaja);
      nimittaja = pienin_kirjaimin(nimittaja);
    }
    // "/t" is the Finnish "per tunti", an hour; t alone is the tonne.
    if (nimittaja == "t") nimittaja = "h";
    std::string potenssiton = nimittaja;
    if (!potenssiton.empty() && (potenssiton.back() == '2' || potenssiton.back() == '3')) {
      potenssiton.pop_back();
    }
    if (!kanta.onko_kannassa(osoittaja) || !kanta.onko_kannassa(potenssiton)) continue;
    std::vector<std::string> ehdokkaat = {osoittaja + "p" + nimittaja, osoittaja + nimittaja};
    if (osoittaja.size() > 1) ehdokkaat.push_back(osoittaja.substr(0, 1) + "p" + nimittaja);
    for (const std::string& ehdokas : ehdokkaat) {
      if (kanta.onko_kannassa(ehdokas)) return ehdokas;
    }
  }
  return "";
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
// unit name, each to be tried in its place, and the explainer's cause of its
// refusal; false for a word of letters a–z, digits and no sign, whose cause
// the hint of the line's form tells.
bool sanan_syy(const Saantokanta& kanta, const std::string& sana, std::string& syy,
               std::vector<std::string>& ehdokkaat, const std::string& toinen) {
  std::string loydetty;
  const std::string merkiton = merkiton_nimi(kanta, sana, loydetty);
  const bool ascii = std::none_of(sana.begin(), sana.end(), [](char c) { return c & 0x80; });
  if (loydetty.empty() && ascii) return false;
  const Nimivika vika = selita_nimi(Nimenrooli::pyynto, sana, &kanta);
  syy = vika.syy;
  const auto lisaa_ehdokas = [&](const std::string& nimi) {
    if (!nimi.empty() && std::find(ehdokkaat.begin(), ehdokkaat.end(), nimi) == ehdokkaat.end()) {
      ehdokkaat.push_back(nimi);
    }
  };
  if (!loydetty.empty()) {
    if (kanta.onko_kannassa(merkiton)) lisaa_ehdokas(merkiton);
    lisaa_ehdokas(vika.ehdotus);
    return true;
  }
  for (const Nimitulkinta& t : nimen_tulkinnat(kanta, sana)) lisaa_ehdokas(t.nimi);
  if (const Monimerkitys* rivi = monimerkitys_muodoin(sana)) {
    for (std::size_t i = 0; i < rivi->maara; ++i) lisaa_ehdokas(rivi->merkitykset[i].nimi);
  }
  lisaa_ehdokas(tarkoitettu_nimi(sana, ehdokasnimet(kanta, sana, &toinen)));
  lisaa_ehdokas(vika.ehdotus);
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

void lisaa(std::vector<Nimitulkinta>& tulkinnat, std::string nimi, std::string syy) {
  for (const Nimitulkinta& t : tulkinnat) {
    if (t.nimi == nimi) return;
  }
  tulkinnat.push_back({std::move(nimi), std::move(syy)});
}

// The readings of sana without its base forms: itself, the name people
// expect, the name without its signs or its colon ending, the name in
// another letter case, with a and o for ä and ö.
void suorat_tulkinnat(const Saantokanta& kanta, const std::string& sana,
                      std::vector<Nimitulkinta>& tulkinnat) {
  if (kanta.onko_kannassa(sana)) lisaa(tulkinnat, sana, "");
  const std::string vika =
      Saantokanta::onko_yksikko(sana) ? "" : selita_nimi(Nimenrooli::pyynto, sana).syy;
  const std::string ei_kannassa = "yksikköä " + heittomerkeissa(sana) + " ei ole tietokannassa";
  if (const char* odotettu = odotettu_nimi(sana); odotettu && kanta.onko_kannassa(odotettu)) {
    lisaa(tulkinnat, odotettu, ei_kannassa);
  }
  std::string loydetty;
  const std::string merkiton = merkiton_nimi(kanta, sana, loydetty);
  if (!loydetty.empty() && kanta.onko_kannassa(merkiton)) {
    lisaa(tulkinnat, merkiton, vika);
  }
  // "km:ä", "m:nä": the Finnish ending of an abbreviation.
  const std::size_t kaksoispiste = sana.find(':');
  if (kaksoispiste != std::string::npos && kaksoispiste > 0 &&
      kanta.onko_kannassa(sana.substr(0, kaksoispiste))) {
    lisaa(tulkinnat, sana.substr(0, kaksoispiste), vika);
  }
  const std::string kirjaimin = translitteroi(sana);
  if (kirjaimin != sana && kanta.onko_kannassa(kirjaimin)) {
    lisaa(tulkinnat, kirjaimin, vika);
  }
  if (sana.size() <= pisin_verrattava) {
    for (const std::string& nimi : kanta.hae_nimet_alkaen("")) {
      if (nimi != sana && sama_kirjainkoosta_viis(nimi, kirjaimin)) {
        lisaa(tulkinnat, nimi,
              kirjaimin != sana         ? vika
              : kanta.onko_kannassa(sana) ? "kirjainkoolla on väliä"
                                        : ei_kannassa);
      }
    }
  }
}

}  // namespace

std::vector<Nimitulkinta> nimen_tulkinnat(const Saantokanta& kanta, const std::string& sana) {
  std::vector<Nimitulkinta> tulkinnat;
  // A word with two meanings is told with both, by the table's hint.
  if (!kanta.onko_kannassa(sana) && monimerkitys(sana) != nullptr) return tulkinnat;
  suorat_tulkinnat(kanta, sana, tulkinnat);
  if (!tulkinnat.empty() && tulkinnat[0].syy.empty()) return tulkinnat;
  for (const std::string& perusmuoto : perusmuodot(sana)) {
    std::vector<Nimitulkinta> muodon;
    suorat_tulkinnat(kanta, perusmuoto, muodon);
    for (const Nimitulkinta& t : muodon) {
      lisaa(tulkinnat, t.nimi, heittomerkeissa(sana) + " on taivutettu muoto");
    }
  }
  if (tulkinnat.size() > kTulkintoja) tulkinnat.resize(kTulkintoja);
  return tulkinnat;
}

namespace {

// Where to see the names the database has, for a word near none of them.
constexpr std::string_view kNimetNakyvat =
    "nimet näkyvät Tab-näppäimellä tai: muunnos-tarkista TIETOKANTA YKSIKKÖ";

// Up to five names for an unknown unit that answer in its place.
std::vector<std::string> vastaavat_lahimmat(const Saantokanta& kanta, const Pyynto& pyynto,
                                            bool lahdon, Neuvo& neuvo) {
  const std::string& nimi = lahdon ? pyynto.lahto : pyynto.tulos;
  const std::string& toinen = lahdon ? pyynto.tulos : pyynto.lahto;
  std::vector<std::string> nimet;
  for (const std::string& ehdokas : ehdotukset(kanta, nimi, &toinen)) {
    const std::string korvaava = pyynto.korvattu(lahdon, ehdokas).rivi();
    if (!vastaa(kanta, korvaava)) continue;
    nimet.push_back(ehdokas);
    neuvo.pyynnot.push_back(korvaava);
  }
  return nimet;
}

// Both units unknown: the request of the nearest names of each that
// answers, both near; otherwise only which words the database lacks.
bool kaksi_tuntematonta(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo) {
  if (kanta.onko_kannassa(pyynto.lahto) || kanta.onko_kannassa(pyynto.tulos)) return false;
  const std::vector<std::string> kaikki = kanta.hae_nimet_alkaen("");
  const std::string alku = "yksiköitä " + heittomerkeissa(pyynto.lahto) + " ja " +
                           heittomerkeissa(pyynto.tulos) + " ei ole tietokannassa";
  for (const std::string& lahto : lahimmat_nimet(pyynto.lahto, kaikki, 3)) {
    for (const std::string& tulos : lahimmat_nimet(pyynto.tulos, kaikki, 3)) {
      if (neuvo_jos_vastaa(kanta, alku + "; ", Pyynto{pyynto.luku, lahto, tulos}.rivi(), neuvo)) {
        return true;
      }
    }
  }
  neuvo = {alku + "; " + std::string(kNimetNakyvat), {}};
  return true;
}

}  // namespace

Neuvo tuntematon(const Saantokanta& kanta, const Pyynto& pyynto, bool lahdon) {
  Neuvo neuvo;
  const std::string& nimi = lahdon ? pyynto.lahto : pyynto.tulos;
  const std::string& toinen = lahdon ? pyynto.tulos : pyynto.lahto;
  if (const char* lause = pois_jatetty(nimi)) return {lause, {}};
  if (const Monimerkitys* rivi = monimerkitys_muodoin(nimi)) {
    neuvo.teksti = monimerkityksen_teksti(kanta, *rivi, pyynto, lahdon, neuvo);
    if (!neuvo.teksti.empty()) return neuvo;
  }
  if (kaksi_tuntematonta(kanta, pyynto, neuvo)) return neuvo;
  const std::string kokoero = kokoero_ilman_reittia(kanta, nimi, &toinen);
  if (!kokoero.empty()) {
    const Pyynto korvattu = pyynto.korvattu(lahdon, kokoero);
    neuvo.teksti = "yksikköä " + heittomerkeissa(nimi) + " ei ole tietokannassa; on " +
                   heittomerkeissa(lyhennetty_nimi(kokoero)) +
                   ", mutta mikään sääntö ei yhdistä yksiköitä " +
                   heittomerkeissa(lyhennetty_nimi(korvattu.lahto)) + " ja " +
                   heittomerkeissa(lyhennetty_nimi(korvattu.tulos));
    return neuvo;
  }
  // "1 sentti cm": the name people expect, where no request with it was
  // meant (a unit to itself).
  if (const char* odotettu = odotettu_nimi(nimi); odotettu && kanta.onko_kannassa(odotettu)) {
    return {"yksikköä " + heittomerkeissa(nimi) + " ei ole tietokannassa; sen nimi on " +
                heittomerkeissa(odotettu),
            {}};
  }
  const std::string lahimmat = luetteloksi(vastaavat_lahimmat(kanta, pyynto, lahdon, neuvo));
  neuvo.teksti = "yksikköä " + heittomerkeissa(nimi) + " ei ole tietokannassa; " +
                 (lahimmat.empty() ? std::string(kNimetNakyvat) : "lähimmät: " + lahimmat);
  return neuvo;
}

bool kahden_sanan_neuvo(const Saantokanta& kanta, const Pyynto& pyynto, Neuvo& neuvo) {
  std::string lahdon_syy;
  std::string tuloksen_syy;
  std::vector<std::string> lahdot;
  std::vector<std::string> tulokset;
  if (!vaihtoehdot(kanta, pyynto.lahto, pyynto.tulos, lahdon_syy, lahdot) ||
      !vaihtoehdot(kanta, pyynto.tulos, pyynto.lahto, tuloksen_syy, tulokset)) {
    return false;
  }
  if (lahdon_syy.empty() && tuloksen_syy.empty()) return false;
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
    neuvo.teksti += "; kirjoita " + heittomerkeissa(neuvo.pyynnot[0]);
  } else if (nimet.size() == 1) {
    neuvo.teksti += "; kirjoita " + heittomerkeissa(nimet[0]);
  } else if (nimet.size() > 1) {
    neuvo.teksti += "; lähimmät: " + luetteloksi(nimet);
  }
  return true;
}

}  // namespace opastus
