#include "tarkistus/kirjanpito.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tarkistus/muotoilu.h"

namespace {

std::uint64_t avain(std::uint32_t lahto, std::uint32_t tulos) {
  return (static_cast<std::uint64_t>(lahto) << 32) | tulos;
}

// The same key for both directions between two units.
std::uint64_t parin_avain(std::uint32_t a, std::uint32_t b) {
  return avain(std::min(a, b), std::max(a, b));
}

std::string kielioppivirhe(Rivivirhe virhe) {
  switch (virhe) {
    case Rivivirhe::ei_virhetta:
      break;
    case Rivivirhe::tyhja_rivi:
      return "tyhjä rivi";
    case Rivivirhe::odotettiin_yhtasuuruusmerkkia:
      return "odotettiin \"=\"";
    case Rivivirhe::odotettiin_lukua:
      return "odotettiin lukua";
    case Rivivirhe::virheellinen_luku:
      return "virheellinen luku";
    case Rivivirhe::odotettiin_kertomerkkia:
      return "odotettiin \"*\"";
    case Rivivirhe::odotettiin_etumerkkia:
      return "odotettiin \"+\", \"-\" tai rivin loppua";
    case Rivivirhe::ylimaaraista_tekstia:
      return "ylimääräistä tekstiä viimeisen osan jälkeen";
  }
  return "";
}

std::string nimivirhe(const std::string& rooli, const std::string& nimi) {
  if (nimi.empty()) return rooli + " puuttuu";
  return rooli + " \"" + nimi + "\" ei ole yksikön nimi";
}

std::string hylkaysviesti(Saantokanta::Hylkays syy, const Saantorivi& jasennys) {
  switch (syy) {
    case Saantokanta::Hylkays::ei_hylatty:
      break;
    case Saantokanta::Hylkays::nollakerroin:
      return "kerroin on nolla";
    case Saantokanta::Hylkays::kaanteinen_ei_aarellinen:
      return "kertoimen " + muotoile_luku(jasennys.kerroin) + " käänteisluku ei ole äärellinen";
    case Saantokanta::Hylkays::sama_yksikko:
      return "sama yksikkö \"" + jasennys.lahto + "\" molemmin puolin";
  }
  return "";
}

bool lahella(double x, double y) {
  return std::fabs(x - y) <= kVastasuuntatoleranssi * std::max(std::fabs(x), std::fabs(y));
}

std::string suunta(const std::string& lahto, const std::string& tulos) {
  return lahto + " → " + tulos;
}

std::string kuvaa_alkupera(const Alkupera& alkupera) {
  return "rivin " + std::to_string(alkupera.rivinumero) +
         (alkupera.kaanteinen ? " käänteissäännön" : " säännön");
}

}  // namespace

bool Kirjanpito::kirjaa_rivi(std::size_t rivinumero, const std::string& rivi,
                             const std::string& siistitty) {
  // The parser's offsets count in the trimmed line; the caret goes under the
  // line as read.
  const std::size_t siirto = std::min(rivi.find(siistitty), rivi.size());
  const Saantorivi jasennys = jasentele_saantorivi(siistitty);
  if (jasennys.virhe != Rivivirhe::ei_virhetta) {
    hylkaa(rivinumero, rivi, siirto + jasennys.virhekohta, kielioppivirhe(jasennys.virhe));
    return false;
  }
  if (!Saantokanta::onko_yksikko(jasennys.tulos)) {
    hylkaa(rivinumero, rivi, siirto, nimivirhe("tulosyksikkö", jasennys.tulos));
    return false;
  }
  if (!Saantokanta::onko_yksikko(jasennys.lahto)) {
    hylkaa(rivinumero, rivi, siirto + jasennys.lahtokohta,
           nimivirhe("lähtöyksikkö", jasennys.lahto));
    return false;
  }
  return tallenna(rivinumero, rivi, siirto, jasennys);
}

bool Kirjanpito::tallenna(std::size_t rivinumero, const std::string& rivi, std::size_t siirto,
                          const Saantorivi& jasennys) {
  const Ennen ennen = katso_ennen(jasennys.lahto, jasennys.tulos);
  const Saantokanta::Tallennus tehty =
      kanta.tallenna_saanto(jasennys.lahto, jasennys.tulos, jasennys.kerroin, jasennys.lisays);
  if (!tehty.tallennettu()) {
    const std::size_t kohta = tehty.hylkays == Saantokanta::Hylkays::sama_yksikko
                                  ? jasennys.lahtokohta
                                  : jasennys.kerroinkohta;
    hylkaa(rivinumero, rivi, siirto + kohta, hylkaysviesti(tehty.hylkays, jasennys));
    return false;
  }
  rivisaannot.push_back({rivinumero, tunnus(ennen.lahto, jasennys.lahto),
                         tunnus(ennen.tulos, jasennys.tulos), jasennys.kerroin, jasennys.lisays,
                         siirto + jasennys.kerroinkohta, false});
  rivien_alut.push_back(rivitekstit.size());
  rivitekstit += rivi;
  kirjaa_pari(rivisaannot.size() - 1, tehty.kaanteinen);
  tarkista_toisto(rivisaannot.size() - 1, ennen);
  return true;
}

void Kirjanpito::hylkaa(std::size_t rivinumero, const std::string& rivi, std::size_t kohta,
                        std::string viesti) {
  havainnot.push_back({rivinumero, Vakavuus::virhe, std::move(viesti), rivi, kohta});
}

void Kirjanpito::varoita(std::size_t indeksi, std::string viesti) {
  const Rivisaanto& saanto = rivisaannot[indeksi];
  havainnot.push_back(
      {saanto.rivinumero, Vakavuus::varoitus, std::move(viesti), hae_rivi(indeksi), saanto.kohta});
}

std::string Kirjanpito::hae_rivi(std::size_t indeksi) const {
  const std::size_t loppu =
      indeksi + 1 < rivien_alut.size() ? rivien_alut[indeksi + 1] : rivitekstit.size();
  return rivitekstit.substr(rivien_alut[indeksi], loppu - rivien_alut[indeksi]);
}

Kirjanpito::Ennen Kirjanpito::katso_ennen(const std::string& lahto,
                                          const std::string& tulos) const {
  Ennen ennen;
  ennen.lahto = etsi_tunnus(lahto);
  ennen.tulos = etsi_tunnus(tulos);
  if (!ennen.lahto || !ennen.tulos) return ennen;
  ennen.suunta = alkupera(*ennen.lahto, *ennen.tulos);
  ennen.vastasuunta = alkupera(*ennen.tulos, *ennen.lahto);
  if (ennen.suunta) ennen.suunnan_saanto = *kanta.hae_saanto(lahto, tulos);
  if (ennen.vastasuunta) ennen.vastasuunnan_saanto = *kanta.hae_saanto(tulos, lahto);
  return ennen;
}

void Kirjanpito::kirjaa_pari(std::size_t indeksi, bool kaanteinen) {
  const Rivisaanto& saanto = rivisaannot[indeksi];
  const auto [paikka, uusi] = parit.try_emplace(parin_avain(saanto.lahto, saanto.tulos));
  Pari& pari = paikka->second;
  if (!uusi) rivisaannot[pari.viimeinen].korvattu = true;
  pari.viimeinen = indeksi;
  const bool ylos = saanto.lahto < saanto.tulos;
  pari.suunnat[ylos ? 0 : 1] = Alkupera{saanto.rivinumero, false};
  if (kaanteinen) pari.suunnat[ylos ? 1 : 0] = Alkupera{saanto.rivinumero, true};
}

void Kirjanpito::tarkista_toisto(std::size_t indeksi, const Ennen& ennen) {
  if (ennen.suunta && !ennen.suunta->kaanteinen) {
    varoita_toistosta(indeksi, ennen);
  } else if (ennen.vastasuunta && !ennen.vastasuunta->kaanteinen) {
    varoita_vastasuunnasta(indeksi, ennen);
  }
}

void Kirjanpito::varoita_toistosta(std::size_t indeksi, const Ennen& ennen) {
  const Rivisaanto& saanto = rivisaannot[indeksi];
  const std::string& s = yksikot[saanto.lahto];
  const std::string& t = yksikot[saanto.tulos];
  const auto vastasuunta = alkupera(saanto.tulos, saanto.lahto);
  const Saanto& vanha = ennen.suunnan_saanto;
  varoita(indeksi, "suunta " + suunta(s, t) + " annettiin jo rivillä " +
                       std::to_string(ennen.suunta->rivinumero) + " (" +
                       muotoile_saanto(s, t, vanha.hae_kerroin(), vanha.hae_lisays()) +
                       "); nyt voimassa on tämän rivin sääntö, ja vastasuunta " + suunta(t, s) +
                       (vastasuunta ? " pitää " + kuvaa_alkupera(*vastasuunta) : " puuttuu"));
}

// Silent when this line is, within rounding, the inverse of the rule given
// for the opposite direction.
void Kirjanpito::varoita_vastasuunnasta(std::size_t indeksi, const Ennen& ennen) {
  const Rivisaanto& saanto = rivisaannot[indeksi];
  const Saanto& vanha = ennen.vastasuunnan_saanto;
  const Saanto kaanteinen = vanha.kaanteissaanto();
  if (lahella(kaanteinen.hae_kerroin(), saanto.kerroin) &&
      lahella(kaanteinen.hae_lisays(), saanto.lisays)) {
    return;
  }
  const std::string& s = yksikot[saanto.lahto];
  const std::string& t = yksikot[saanto.tulos];
  varoita(indeksi, "vastasuunnan " + suunta(t, s) + " sääntö " +
                       muotoile_saanto(t, s, vanha.hae_kerroin(), vanha.hae_lisays()) +
                       " annettiin rivillä " + std::to_string(ennen.vastasuunta->rivinumero) +
                       ", eikä tämä rivi ole sen käänteissääntö " +
                       muotoile_saanto(s, t, kaanteinen.hae_kerroin(), kaanteinen.hae_lisays()) +
                       "; suunta " + suunta(s, t) + " käyttää nyt tätä riviä");
}

std::optional<std::uint32_t> Kirjanpito::etsi_tunnus(const std::string& nimi) const {
  const auto paikka = tunnukset.find(nimi);
  if (paikka == tunnukset.end()) return std::nullopt;
  return paikka->second;
}

std::uint32_t Kirjanpito::tunnus(const std::optional<std::uint32_t>& vanha,
                                 const std::string& nimi) {
  if (vanha) return *vanha;
  const auto uusi = static_cast<std::uint32_t>(yksikot.size());
  tunnukset.emplace(nimi, uusi);
  yksikot.push_back(nimi);
  return uusi;
}

std::optional<Alkupera> Kirjanpito::alkupera(std::uint32_t lahto, std::uint32_t tulos) const {
  const auto paikka = parit.find(parin_avain(lahto, tulos));
  if (paikka == parit.end()) return std::nullopt;
  return paikka->second.suunnat[lahto < tulos ? 0 : 1];
}

std::optional<Alkupera> Kirjanpito::hae_alkupera(const std::string& lahto,
                                                 const std::string& tulos) const {
  const auto s = etsi_tunnus(lahto);
  const auto t = etsi_tunnus(tulos);
  if (!s || !t) return std::nullopt;
  return alkupera(*s, *t);
}
