#include "tarkistus/tarkistus.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "lataus/lataus.h"
#include "lataus/virhe.h"
#include "opastus/ehdotus.h"
#include "opastus/nimivika.h"
#include "opastus/vihje.h"
#include "tarkistus/json.h"
#include "tarkistus/kirjanpito.h"
#include "tarkistus/muotoilu.h"
#include "tarkistus/odottavat.h"
#include "tarkistus/reittinakyma.h"
#include "tarkistus/ryhmat.h"
#include "util/nakyva.h"
#include "util/teksti.h"

namespace {

constexpr int kKunnossa = 0;
constexpr int kHuomautettavaa = 1;
constexpr int kEiLuettavissa = 2;
constexpr std::size_t kEiAukkoa = static_cast<std::size_t>(-1);

struct Yhteenveto {
  std::size_t riveja = 0;
  std::size_t saantoja = 0;
  std::size_t yksikoita = 0;
  std::size_t ryhmia = 0;
  std::size_t virheita = 0;
  std::size_t varoituksia = 0;
  std::size_t huomautuksia = 0;
};

// The findings on their way to the output in file order. One is written
// as it comes while no finding of the group check can come before it; after
// that it waits, as the text it will print, for the group check's findings
// to be merged in at the end. In JSON the findings are the elements of the
// report's array, which is opened before the first one.
class Tulostusjono {
 public:
  Tulostusjono(std::ostream& virta, const char* polku, Yhteenveto& yhteenveto,
               const Tulostustapa& tapa, Liitanta& liitanta)
      : virta(virta),
        polku(polku),
        tapa(tapa),
        muotoilija(polku, tapa),
        yhteenveto(yhteenveto),
        odottavat(liitanta) {}

  // The group check reports no line before ryhmien_ensimmainen, and a
  // line's own findings come before its group's.
  void lisaa(const Havainto& havainto, std::optional<std::size_t> ryhmien_ensimmainen) {
    laske(havainto);
    std::string teksti = muotoilija.muotoile(havainto);
    if (!ryhmien_ensimmainen || havainto.rivinumero <= *ryhmien_ensimmainen) {
      kirjoita(teksti);
    } else {
      odottavat.lisaa(havainto.rivinumero, std::move(teksti));
    }
  }

  // Writes the waiting findings with the group's, which are in file order,
  // then those about the whole file. Waiting ones that cannot be read back
  // count as output that could not be written.
  void lopeta(const std::vector<Havainto>& ryhmien, const std::vector<Havainto>& tiedoston) {
    std::size_t rivinumero = 0;
    std::string teksti;
    bool odottaa = odottavat.alusta_luku() && odottavat.seuraava(rivinumero, teksti);
    for (const Havainto& havainto : ryhmien) {
      for (; odottaa && rivinumero <= havainto.rivinumero;
           odottaa = odottavat.seuraava(rivinumero, teksti)) {
        kirjoita(teksti);
      }
      kirjoita_heti(havainto);
    }
    for (; odottaa; odottaa = odottavat.seuraava(rivinumero, teksti)) kirjoita(teksti);
    if (odottavat.lukeminen_epaonnistui()) virta.setstate(std::ios::badbit);
    for (const Havainto& havainto : tiedoston) kirjoita_heti(havainto);
  }

  // Ends the report with the summary: a line in the text form, none in the
  // gcc form, whose every line is a finding, and in JSON the array's end
  // and the counts.
  void kirjoita_yhteenveto() {
    switch (tapa.muoto) {
      case Muoto::teksti:
        virta << lainaus(polku) << ": " << yhteenvetorivi(yhteenveto);
        break;
      case Muoto::gcc:
        break;
      case Muoto::json:
        avaa_json();
        virta << "\n],\"summary\":" << json_tekstina(yhteenveto_jsonina(yhteenveto)) << "}\n";
        break;
    }
  }

  // Closes a JSON report that the load broke off, so that what was written
  // still parses.
  void keskeyta() {
    if (tapa.muoto == Muoto::json && kirjoitettuja > 0) virta << "\n]}\n";
  }

 private:
  void laske(const Havainto& havainto) {
    switch (havainto.vakavuus()) {
      case Vakavuus::virhe:
        ++yhteenveto.virheita;
        break;
      case Vakavuus::varoitus:
        ++yhteenveto.varoituksia;
        break;
      case Vakavuus::huomautus:
        ++yhteenveto.huomautuksia;
        break;
    }
  }

  void kirjoita_heti(const Havainto& havainto) {
    laske(havainto);
    kirjoita(muotoilija.muotoile(havainto));
  }

  void avaa_json() {
    if (tapa.muoto != Muoto::json || json_avattu) return;
    json_avattu = true;
    virta << "{\"file\":" << json_tekstina(Json(polku)) << ",\"comments\":[";
  }

  void kirjoita(const std::string& teksti) {
    avaa_json();
    if (tapa.muoto == Muoto::json) virta << (kirjoitettuja > 0 ? ",\n" : "\n");
    virta << teksti;
    ++kirjoitettuja;
  }

  std::string yhteenvetorivi(const Yhteenveto& y) const {
    std::string rivi = muotoile_maara(y.riveja, "rivi", "riviä") + ", " +
                       muotoile_maara(y.saantoja, "sääntö", "sääntöä") + ", " +
                       muotoile_maara(y.yksikoita, "yksikkö", "yksikköä") + ", " +
                       muotoile_maara(y.ryhmia, "ryhmä", "ryhmää") + ", " +
                       muotoile_maara(y.virheita, "virhe", "virhettä") + ", " +
                       muotoile_maara(y.varoituksia, "varoitus", "varoitusta");
    // A note is no fault; the line names them only where there are some.
    if (y.huomautuksia > 0) {
      rivi += ", " + muotoile_maara(y.huomautuksia, "huomautus", "huomautusta");
    }
    return rivi + "\n";
  }

  static Json yhteenveto_jsonina(const Yhteenveto& y) {
    Json olio;
    olio["lines"] = y.riveja;
    olio["rules"] = y.saantoja;
    olio["units"] = y.yksikoita;
    olio["groups"] = y.ryhmia;
    olio["errors"] = y.virheita;
    olio["warnings"] = y.varoituksia;
    olio["notes"] = y.huomautuksia;
    return olio;
  }

  std::ostream& virta;
  const std::string polku;
  const Tulostustapa tapa;
  const Havaintomuotoilija muotoilija;
  Yhteenveto& yhteenveto;
  Odottavat odottavat;
  bool json_avattu = false;
  std::size_t kirjoitettuja = 0;
};

bool lue(const char* polku, Kirjanpito& kirjanpito, Tulostusjono* jono, std::size_t& riveja,
         Liitanta& liitanta) {
  return lue_saantorivit(
      polku,
      [&kirjanpito, jono](std::size_t rivinumero, std::string_view rivi,
                          std::string_view siistitty) {
        kirjanpito.kirjaa_rivi(rivinumero, rivi, siistitty);
        const std::vector<Havainto> havainnot = kirjanpito.ota_havainnot();
        if (jono == nullptr) return;
        for (const Havainto& h : havainnot) jono->lisaa(h, kirjanpito.ryhmien_ensimmainen());
      },
      riveja, liitanta);
}

std::vector<Yhteys> yhteyksina(const std::vector<const Rivisaanto*>& saannot) {
  std::vector<Yhteys> yhteydet;
  yhteydet.reserve(saannot.size());
  for (const Rivisaanto* s : saannot)
    yhteydet.push_back({s->lahto, s->tulos, s->kerroin, s->lisays});
  return yhteydet;
}

// The parts joined by erotin, with an ellipsis before the part at aukko, or
// after the last part when aukko is their number.
std::string liita(const std::vector<std::string>& osat, std::size_t aukko, const char* erotin) {
  std::string teksti;
  for (std::size_t i = 0; i < osat.size(); ++i) {
    if (i > 0) teksti += erotin;
    if (i == aukko) teksti += std::string("…") + erotin;
    teksti += osat[i];
  }
  if (aukko == osat.size()) teksti += std::string(erotin) + "…";
  return teksti;
}

// The route the other way round, from the rule's tulos to its lahto, so
// that it reads in the order of the line "tulos = k * lahto" it is set
// against.
Reitti takaperin(Reitti reitti) {
  std::reverse(reitti.yksikot.begin(), reitti.yksikot.end());
  std::reverse(reitti.yhteydet.begin(), reitti.yhteydet.end());
  if (reitti.katko != 0) reitti.katko = reitti.yksikot.size() - reitti.katko;
  return reitti;
}

std::string kuvaa_reitti(const Kirjanpito& kirjanpito,
                         const std::vector<const Rivisaanto*>& saannot, const Reitti& reitti) {
  std::vector<std::string> nimet;
  for (const auto u : reitti.yksikot) nimet.push_back(kirjanpito.hae_yksikko(u));
  std::vector<std::string> numerot;
  for (const auto y : reitti.yhteydet) numerot.push_back(std::to_string(saannot[y]->rivinumero));
  const bool lyhennetty = reitti.katko != 0;
  return liita(nimet, lyhennetty ? reitti.katko : kEiAukkoa, " ← ") + " (" +
         (numerot.size() == 1 ? "rivi " : "rivit ") +
         liita(numerot, lyhennetty ? reitti.katko - 1 : kEiAukkoa, ", ") + ")";
}

// What the route gives, or, where its factor or addend leaves the range of
// a double, that it does.
std::string reitin_tulos(const std::string& reitti, const std::string& lahto,
                         const std::string& tulos, const Rivisaanto& s, const Ristiriita& r) {
  const double kerroin = static_cast<double>(r.kerroin);
  const double lisays = static_cast<double>(r.lisays);
  if (kerroin == 0) {
    return "reitin " + reitti + " kerroin " + muotoile_pitka(r.kerroin) + " alivuotaa nollaksi";
  }
  if (std::isinf(kerroin)) {
    return "reitin " + reitti + " kerroin " + muotoile_pitka(r.kerroin) + " ei mahdu liukulukuun";
  }
  if (std::isinf(lisays)) {
    return "reitin " + reitti + " lisäys " + muotoile_pitka(r.lisays) + " ei mahdu liukulukuun";
  }
  // A number within rounding of the line's is set against itself: digits
  // beyond six would show only the rounding.
  return "reitti " + reitti + " antaa " +
         muotoile_luettava_saanto(lahto, tulos, kerroin, lisays,
                                  r.kerroin_eroaa ? s.kerroin : kerroin,
                                  r.lisays_eroaa ? s.lisays : lisays);
}

Havainto ristiriitahavainto(const Kirjanpito& kirjanpito,
                            const std::vector<const Rivisaanto*>& saannot,
                            const Ristiriita& ristiriita) {
  const Rivisaanto& s = *saannot[ristiriita.yhteys];
  const std::string reitti = kuvaa_reitti(kirjanpito, saannot, takaperin(ristiriita.reitti));
  return {s.rivinumero,
          Koodi::ryhman_ristiriita,
          "ei sovi ryhmäänsä: " + reitin_tulos(reitti, kirjanpito.hae_yksikko(s.lahto),
                                               kirjanpito.hae_yksikko(s.tulos), s, ristiriita),
          s.rivi(),
          s.kohta,
          std::nullopt};
}

// "1 lahto tulos" and what muunnos answers for it, as it writes it.
std::string vastaus(const std::string& lahto, const std::string& tulos, double arvo) {
  return heittomerkeissa("1 " + lahto + " " + tulos) + " → " + arvona(arvo);
}

// The route muunnos takes, "b → a → c (rivit 1, 2)", the lines being those
// the stored rules came from; a long one keeps six steps at each end.
std::string muunnoksen_reitti(const Kirjanpito& kirjanpito,
                              const std::vector<Saantokanta::Askel>& reitti) {
  constexpr std::size_t kPaa = 6;
  const bool lyhennetty = reitti.size() > 2 * kPaa;
  std::vector<std::string> nimet = {reitti.front().lahto};
  std::vector<std::string> numerot;
  for (std::size_t i = 0; i < reitti.size(); ++i) {
    if (lyhennetty && i >= kPaa && i + kPaa < reitti.size()) continue;
    const auto alkupera = kirjanpito.hae_alkupera(reitti[i].lahto, reitti[i].tulos);
    nimet.push_back(reitti[i].tulos);
    numerot.push_back(std::to_string(alkupera->rivinumero));
  }
  return liita(nimet, lyhennetty ? kPaa + 1 : kEiAukkoa, " → ") + " (" +
         (numerot.size() == 1 ? "rivi " : "rivit ") +
         liita(numerot, lyhennetty ? kPaa : kEiAukkoa, ", ") + ")";
}

// The kept line of the step whose rule came from the latest line, the one
// that took the group out of range: the last line that joined the step's
// two units, which is that line or a later one.
const Rivisaanto& viimeinen_rivi(const Kirjanpito& kirjanpito,
                                 const std::vector<const Rivisaanto*>& saannot,
                                 const std::vector<Saantokanta::Askel>& reitti) {
  const Saantokanta::Askel* viimeinen = &reitti.front();
  std::size_t rivinumero = 0;
  for (const Saantokanta::Askel& askel : reitti) {
    const std::size_t n = kirjanpito.hae_alkupera(askel.lahto, askel.tulos)->rivinumero;
    if (n > rivinumero) {
      rivinumero = n;
      viimeinen = &askel;
    }
  }
  const auto yhdistaa = [&](const Rivisaanto* s) {
    const std::string a = kirjanpito.hae_yksikko(s->lahto);
    const std::string b = kirjanpito.hae_yksikko(s->tulos);
    return (a == viimeinen->lahto && b == viimeinen->tulos) ||
           (a == viimeinen->tulos && b == viimeinen->lahto);
  };
  return **std::find_if(saannot.begin(), saannot.end(), yhdistaa);
}

// The route's factor, its rules' factors multiplied in long double, whose
// range holds what a double's does not.
long double reitin_kerroin(const std::vector<Saantokanta::Askel>& reitti) {
  long double kerroin = 1;
  for (const Saantokanta::Askel& askel : reitti) kerroin *= askel.saanto.hae_kerroin();
  return kerroin;
}

// Told where muunnos does answer inf from the group's unit with the
// smallest factor to the one with the largest, or 0 the other way, at the
// last line of that route, with muunnos's answers.
std::optional<Havainto> ylivuotohavainto(const Kirjanpito& kirjanpito,
                                         const std::vector<const Rivisaanto*>& saannot,
                                         const Ylivuoto& ylivuoto) {
  const std::string pieni = kirjanpito.hae_yksikko(ylivuoto.lahto);
  const std::string suuri = kirjanpito.hae_yksikko(ylivuoto.tulos);
  const Saantokanta& kanta = kirjanpito.hae_kanta();
  const double sinne = kanta.muunna(pieni, suuri, 1);
  const double takaisin = kanta.muunna(suuri, pieni, 1);
  const bool yli = std::isinf(sinne);
  if (!yli && takaisin != 0) return std::nullopt;
  const std::string& lahto = yli ? pieni : suuri;
  const std::string& tulos = yli ? suuri : pieni;
  const auto reitti = kanta.hae_reitti(lahto, tulos);
  std::string viesti = "reitin " + muunnoksen_reitti(kirjanpito, *reitti) + " kerroin " +
                       muotoile_pitka(reitin_kerroin(*reitti)) +
                       (yli ? " ei mahdu liukulukuun" : " alivuotaa nollaksi") +
                       ": muunnos vastaa " + vastaus(lahto, tulos, yli ? sinne : takaisin);
  if (yli && takaisin == 0) viesti += " ja " + vastaus(suuri, pieni, takaisin);
  const Rivisaanto& rivi = viimeinen_rivi(kirjanpito, saannot, *reitti);
  return Havainto{rivi.rivinumero,   Koodi::reitin_ylivuoto,
                  std::move(viesti), rivi.rivi(),
                  rivi.kohta,        std::nullopt};
}

std::vector<Havainto> ryhmien_havainnot(const Kirjanpito& kirjanpito, std::size_t& ryhmia) {
  const std::vector<const Rivisaanto*> saannot = kirjanpito.voimassa_olevat();
  const Ryhmatulos ryhmat = tarkista_ryhmat(kirjanpito.yksikoita(), yhteyksina(saannot));
  ryhmia = ryhmat.ryhmia;
  std::vector<Havainto> havainnot;
  for (const Ristiriita& r : ryhmat.ristiriidat) {
    havainnot.push_back(ristiriitahavainto(kirjanpito, saannot, r));
  }
  for (const Ylivuoto& y : ryhmat.ylivuodot) {
    if (auto havainto = ylivuotohavainto(kirjanpito, saannot, y)) {
      havainnot.push_back(std::move(*havainto));
    }
  }
  std::stable_sort(havainnot.begin(), havainnot.end(), [](const Havainto& a, const Havainto& b) {
    return a.rivinumero < b.rivinumero;
  });
  return havainnot;
}

// A file whose rule lines end in CRLF loads as one with LF, and muunnos
// quoting such a line shows the CR: one note says that it is no fault.
std::vector<Havainto> tiedoston_havainnot(const Kirjanpito& kirjanpito) {
  if (kirjanpito.crlf_rivit() == 0) return {};
  return {{0, Koodi::crlf,
           "rivinvaihto on CRLF (Windows) " + std::to_string(kirjanpito.crlf_rivit()) +
               " säännön rivillä, ensimmäisenä rivillä " +
               std::to_string(kirjanpito.ensimmainen_crlf_rivi()) +
               ": muunnos lukee sen kuten LF:n, eikä rivin lopun CR ole virhe",
           "", 0, std::nullopt}};
}

void ilmoita(const std::string& viesti) { ilmoita_virhe(ohjausmerkit_nakyviin(std::cerr, viesti)); }

// The database at polku, read without a word on standard error, for the
// suggestions of a name that is none; false where the path is no regular
// file that can be read, which the load then reports.
bool lue_hiljaa(const char* polku, Kirjanpito& kirjanpito, Liitanta& liitanta) {
  Tiedostotiedot tiedot;
  if (!liitanta.hae_polun_tiedot(polku, tiedot) || !tiedot.tavallinen ||
      !liitanta.onko_luettava(polku)) {
    return false;
  }
  std::size_t riveja = 0;
  return lue(polku, kirjanpito, nullptr, riveja, liitanta);
}

// Reports every name that is not a unit name, suggesting the unit of the
// database at polku that muunnos would read it as; true when all are unit
// names.
bool ovat_nimia(const char* polku, const std::vector<const std::string*>& nimet,
                Liitanta& liitanta) {
  const auto kelpaa = [](const std::string* nimi) { return Saantokanta::onko_yksikko(*nimi); };
  if (std::all_of(nimet.begin(), nimet.end(), kelpaa)) return true;
  Kirjanpito kirjanpito;
  const bool luettu = lue_hiljaa(polku, kirjanpito, liitanta);
  for (const std::string* nimi : nimet) {
    if (kelpaa(nimi)) continue;
    ilmoita(selita_nimi(Nimenrooli::pyynto, *nimi, luettu ? &kirjanpito.hae_kanta() : nullptr)
                .viesti);
  }
  return false;
}

// The other unit of the run that nimi is named with, or null.
const std::string* toinen_nimi(const std::vector<const std::string*>& nimet,
                               const std::string* nimi) {
  for (const std::string* toinen : nimet) {
    if (toinen != nimi) return toinen;
  }
  return nullptr;
}

// Where muunnos's hint reads the route asked for as one between two other
// units, the known one changed too ("c f": "C F", since c is the speed of
// light), the sentence that names them; empty otherwise.
std::string luettu_reitti(const Saantokanta& kanta, const std::vector<const std::string*>& nimet) {
  if (nimet.size() != 2) return "";
  const std::string rivi = "1 " + *nimet[0] + " " + *nimet[1];
  const Neuvo luettu = neuvo(kanta, rivi);
  if (luettu.pyynnot.empty()) return "";
  const Muunnospyynto pyynto = jasentele_pyynto(luettu.pyynnot.front());
  const bool muuttui = (kanta.onko_kannassa(*nimet[0]) && pyynto.lahto != *nimet[0]) ||
                       (kanta.onko_kannassa(*nimet[1]) && pyynto.tulos != *nimet[1]);
  if (!muuttui) return "";
  return "; reitti on yksiköstä " + nimi_heittomerkeissa(pyynto.lahto) + " yksikköön " +
         nimi_heittomerkeissa(pyynto.tulos);
}

// Reports every unit that the database does not hold, with what muunnos's
// hint would offer for it: the unit it is read as, or the names near it by
// the shared candidate policy; true when it holds them all.
bool ovat_kannassa(const Kirjanpito& kirjanpito, const std::vector<const std::string*>& nimet) {
  bool kaikki = true;
  const Saantokanta& kanta = kirjanpito.hae_kanta();
  for (const std::string* nimi : nimet) {
    if (kirjanpito.onko_kannassa(*nimi)) continue;
    kaikki = false;
    std::string viesti = "yksikköä " + nimi_heittomerkeissa(*nimi) + " ei ole tietokannassa";
    const std::string* toinen = toinen_nimi(nimet, nimi);
    const std::string kokoero = kokoero_ilman_reittia(kanta, *nimi, toinen);
    if (!kokoero.empty()) {
      ilmoita(viesti + "; on " + nimi_heittomerkeissa(kokoero) +
              ", mutta mikään sääntö ei yhdistä yksiköitä " + nimi_heittomerkeissa(kokoero) +
              " ja " + nimi_heittomerkeissa(*toinen) + luettu_reitti(kanta, nimet));
      continue;
    }
    const std::string luettu = tarkoitettu_yksikko(kanta, *nimi);
    const std::vector<std::string> lahimmat =
        luettu.empty() ? ehdotukset(kanta, *nimi, toinen) : std::vector<std::string>{luettu};
    for (std::size_t i = 0; i < lahimmat.size(); ++i) {
      viesti += (i == 0 ? "; lähimmät: " : ", ") + nimi_heittomerkeissa(lahimmat[i]);
    }
    ilmoita(viesti + luettu_reitti(kanta, nimet));
  }
  return kaikki;
}

// The list as JSON: the unit, and each unit it converts to with the value
// of 1 in it as a number ("value", null where it is no finite number, which
// JSON cannot hold) and as muunnos writes it ("answer").
Json muunnokset_jsonina(const std::string& yksikko,
                        const std::vector<std::pair<std::string, double>>& arvot) {
  Json muunnokset = Json::array();
  for (const auto& [kohde, arvo] : arvot) {
    Json olio;
    olio["unit"] = kohde;
    olio["value"] = arvo;
    olio["answer"] = arvona(arvo);
    muunnokset.push_back(std::move(olio));
  }
  Json tulos;
  tulos["unit"] = yksikko;
  tulos["conversions"] = std::move(muunnokset);
  tulos["count"] = arvot.size();
  return tulos;
}

// Loads the database for a run that names units; the exit status when the
// run cannot go on.
std::optional<int> lataa_nimille(const char* polku, Kirjanpito& kirjanpito,
                                 const std::vector<const std::string*>& nimet, Liitanta& liitanta) {
  if (!ovat_nimia(polku, nimet, liitanta)) return kEiLuettavissa;
  std::size_t riveja = 0;
  if (!lue(polku, kirjanpito, nullptr, riveja, liitanta)) return kEiLuettavissa;
  if (!ovat_kannassa(kirjanpito, nimet)) return kHuomautettavaa;
  return std::nullopt;
}

}  // namespace

int tarkista_tietokanta(const char* polku, std::ostream& tuloste, const Tulostustapa& tapa,
                        Liitanta& liitanta) {
  Kirjanpito kirjanpito;
  Yhteenveto yhteenveto;
  Tulostusjono jono(tuloste, polku, yhteenveto, tapa, liitanta);
  if (!lue(polku, kirjanpito, &jono, yhteenveto.riveja, liitanta)) {
    jono.keskeyta();
    return kEiLuettavissa;
  }
  jono.lopeta(ryhmien_havainnot(kirjanpito, yhteenveto.ryhmia), tiedoston_havainnot(kirjanpito));
  yhteenveto.saantoja = kirjanpito.saantoja();
  yhteenveto.yksikoita = kirjanpito.yksikoita();
  jono.kirjoita_yhteenveto();
  return yhteenveto.virheita + yhteenveto.varoituksia == 0 ? kKunnossa : kHuomautettavaa;
}

int nayta_muunnokset(const char* polku, const std::string& yksikko, std::ostream& tuloste,
                     Muoto muoto, Liitanta& liitanta) {
  Kirjanpito kirjanpito;
  if (const auto tila = lataa_nimille(polku, kirjanpito, {&yksikko}, liitanta)) return *tila;
  const Saantokanta& kanta = kirjanpito.hae_kanta();
  // Each value is what muunnos answers for "1 yksikko kohde", all of them
  // from one search.
  const auto arvot = kanta.muunna_kaikkiin(yksikko, 1);
  if (muoto == Muoto::json) {
    tuloste << json_tekstina(muunnokset_jsonina(yksikko, arvot)) << '\n';
    return kKunnossa;
  }
  for (const auto& [kohde, arvo] : arvot) {
    tuloste << "1 " << yksikko << " = " << arvona(arvo) << ' ' << kohde << '\n';
  }
  const std::size_t maara = arvot.size();
  tuloste << "yksiköstä " << nimi_heittomerkeissa(yksikko) << " on reitti " << maara
          << " yksikköön\n";
  return kKunnossa;
}

int nayta_reitti(const char* polku, const std::string& lahto, const std::string& tulos,
                 std::ostream& tuloste, Muoto muoto, Liitanta& liitanta) {
  Kirjanpito kirjanpito;
  // A unit named twice is reported once.
  std::vector<const std::string*> nimet = {&lahto};
  if (tulos != lahto) nimet.push_back(&tulos);
  if (const auto tila = lataa_nimille(polku, kirjanpito, nimet, liitanta)) return *tila;
  if (const auto reitti = hae_reittinakyma(kirjanpito, lahto, tulos)) {
    if (muoto == Muoto::json) {
      tuloste << json_tekstina(reitti_jsonina(*reitti)) << '\n';
    } else {
      kirjoita_reitti(tuloste, *reitti);
    }
    return kKunnossa;
  }
  ilmoita("yksiköstä " + nimi_heittomerkeissa(lahto) + " ei ole reittiä yksikköön " +
          nimi_heittomerkeissa(tulos));
  return kHuomautettavaa;
}
