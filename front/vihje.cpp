#include "front/vihje.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <tuple>

#include "util/ehdotus.h"
#include "util/luku.h"
#include "util/teksti.h"

namespace {

constexpr std::size_t kLahimpia = 5;
constexpr std::size_t kEsimerkkeja = 3;
const std::string kVainKirjaimia = "yksikön nimessä saa olla vain kirjaimia a–z ja A–Z";

// Names of the database, shortened as the names of messages are.
std::string luetteloksi(const std::vector<std::string>& nimet) {
  std::string teksti;
  for (const std::string& nimi : nimet) {
    teksti += (teksti.empty() ? "" : ", ") + lyhennetty_nimi(nimi);
  }
  return teksti;
}

std::string tuntematon(const Saantokanta& kanta, const std::string& nimi,
                       const std::string& toinen) {
  const std::string lahimmat = luetteloksi(lahimmat_yhteydessa(kanta, nimi, toinen));
  return "yksikköä '" + nimi + "' ei ole tietokannassa" +
         (lahimmat.empty() ? "" : "; lähimmät: " + lahimmat);
}

// A few of the units that nimi converts to: those whose names are nearest
// to nimi, among equally near ones those fewer rules away, then in byte
// order. So km shows m before Gm, Mm and cm, and kg shows g and hg.
std::string esimerkit(const Saantokanta& kanta, const std::string& nimi) {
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
  return luetteloksi(nimet);
}

std::string reitin_vihje(const Saantokanta& kanta, const std::string& lahto,
                         const std::string& tulos) {
  if (!kanta.onko_kannassa(lahto)) return tuntematon(kanta, lahto, tulos);
  if (!kanta.onko_kannassa(tulos)) return tuntematon(kanta, tulos, lahto);
  if (lahto == tulos) return "";
  for (const std::string& yksikko : kanta.saavutettavat(lahto)) {
    if (yksikko == tulos) return "";
  }
  return "mikään sääntö ei yhdistä yksiköitä '" + lahto + "' ja '" + tulos + "'; " + lahto +
         " muuntuu esim. yksiköiksi " + esimerkit(kanta, lahto) + " ja " + tulos + " yksiköiksi " +
         esimerkit(kanta, tulos);
}

bool alkaa(std::string_view teksti, std::size_t kohta, std::string_view alku) {
  return teksti.substr(kohta, alku.size()) == alku;
}

// The first word of teksti, a maximal run of bytes that are not white space.
std::string_view eka_sana(std::string_view teksti) {
  return teksti.substr(0, ohita(teksti, 0, false));
}

std::string huono_luku(std::string_view sana) {
  return "luku '" + std::string(sana) + "' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3";
}

// A decimal comma, or a number that goes on where the request's number
// stops, in the number at the start of siistitty; empty for neither.
std::string luvun_vihje(std::string_view siistitty, std::size_t luvun_loppu) {
  const std::string_view sana = eka_sana(siistitty);
  if (luvun_loppu >= sana.size()) return "";
  const char seuraava = siistitty[luvun_loppu];
  const bool numero = luvun_loppu + 1 < siistitty.size() &&
                      std::isdigit(static_cast<unsigned char>(siistitty[luvun_loppu + 1]));
  if (seuraava == ',' && numero) {
    return std::string(kDesimaalierotinOnPiste) + pilkku_pisteeksi(sana, 0, luvun_loppu);
  }
  if (std::isdigit(static_cast<unsigned char>(seuraava)) ||
      std::string_view(".+-*/^").find(seuraava) != std::string_view::npos) {
    return huono_luku(sana);
  }
  return "";
}

// The name of the rule base that nimi, with a slash, most likely means:
// "km/h" the unit kmh, "m/s" the unit mps, "mi/h" the unit mph, when both
// sides of the slash are units.
std::string kauttaviivaton(const Saantokanta& kanta, const std::string& nimi) {
  const std::size_t viiva = nimi.find('/');
  const std::string osoittaja = nimi.substr(0, viiva);
  const std::string nimittaja = nimi.substr(viiva + 1);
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

// The sign a name may not hold, among the degree sign, the micro sign (and
// the Greek mu it is often typed as) and the slash, and the name without it.
bool merkin_vihje(const Saantokanta& kanta, std::string_view sana, std::string& vihje) {
  struct Korvaus {
    std::string_view merkki;
    std::string_view korvaava;
  };
  const Korvaus korvaukset[] = {{"°", ""}, {"µ", "u"}, {"μ", "u"}};
  std::string korjattu;
  std::string_view loydetty;
  for (std::size_t i = 0; i < sana.size(); ++i) {
    bool korvattu = false;
    for (const Korvaus& k : korvaukset) {
      if (!alkaa(sana, i, k.merkki)) continue;
      if (loydetty.empty()) loydetty = k.merkki;
      korjattu += k.korvaava;
      i += k.merkki.size() - 1;
      korvattu = true;
      break;
    }
    if (korvattu) continue;
    if (sana[i] == '/' && loydetty.empty()) loydetty = "/";
    korjattu += sana[i];
  }
  if (loydetty.empty()) return false;
  if (korjattu.find('/') != std::string::npos) korjattu = kauttaviivaton(kanta, korjattu);
  vihje = "merkki '" + std::string(loydetty) + "' ei kuulu yksikön nimeen";
  if (kanta.onko_kannassa(korjattu)) vihje += "; kirjoita '" + korjattu + "'";
  return true;
}

// A word in a unit position whose cause of refusal is recognisable.
bool sanan_vihje(const Saantokanta& kanta, std::string_view sana, std::string& vihje) {
  if (Saantokanta::onko_yksikko(sana)) return false;
  if (merkin_vihje(kanta, sana, vihje)) return true;
  for (const char merkki : sana) {
    if (static_cast<unsigned char>(merkki) < 0x80) continue;
    const std::string kirjaimin = translitteroi(sana);
    vihje = kVainKirjaimia;
    if (kanta.onko_kannassa(kirjaimin)) vihje += "; kirjoita '" + kirjaimin + "'";
    return true;
  }
  return false;
}

std::string muodon_vihje(const Saantokanta& kanta, std::string_view rivi) {
  const std::string_view siistitty = karsi_valit(rivi);
  double arvo = 0;
  std::size_t luvun_loppu = 0;
  if (!lue_luku(siistitty, arvo, luvun_loppu)) {
    const std::string_view sana = eka_sana(siistitty);
    const bool lukumainen =
        !sana.empty() && (std::isdigit(static_cast<unsigned char>(sana[0])) ||
                          std::string_view("+-.").find(sana[0]) != std::string_view::npos);
    return lukumainen ? huono_luku(sana) : "";
  }
  std::string vihje = luvun_vihje(siistitty, luvun_loppu);
  if (!vihje.empty()) return vihje;
  // The words after the number, as the parser reads them: up to a line feed.
  std::string_view loput = siistitty.substr(luvun_loppu);
  loput = loput.substr(0, loput.find('\n'));
  for (loput = karsi_valit(loput); !loput.empty(); loput = karsi_valit(loput)) {
    const std::string_view sana = eka_sana(loput);
    if (sanan_vihje(kanta, sana, vihje)) return vihje;
    loput.remove_prefix(sana.size());
  }
  return "";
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

std::string vihje(const Saantokanta& kanta, std::string_view rivi, const Muunnospyynto& pyynto) {
  if (pyynto.jasennelty) return reitin_vihje(kanta, pyynto.lahto, pyynto.tulos);
  return muodon_vihje(kanta, rivi);
}
