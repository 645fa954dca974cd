#include "tarkistus/kirjanpito.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "tarkistus/muotoilu.h"
#include "tarkistus/nimivika.h"
#include "util/luku.h"
#include "util/teksti.h"

namespace {

std::uint64_t avain(std::uint32_t lahto, std::uint32_t tulos) {
  return (static_cast<std::uint64_t>(lahto) << 32) | tulos;
}

// The same key for both directions between two units.
std::uint64_t parin_avain(std::uint32_t a, std::uint32_t b) {
  return avain(std::min(a, b), std::max(a, b));
}

bool onko_numero(char merkki) { return merkki >= '0' && merkki <= '9'; }

// The number that a comma at pilkku splits, with a point in its place, when
// the comma stands between two digits; empty otherwise. It is the number as
// the rule's number reading takes it, so that it can be written in the line
// as it is: a sign right before the digits and an exponent after them are
// part of it.
std::string pisteella(std::string_view rivi, std::size_t pilkku) {
  if (pilkku == 0 || pilkku + 1 >= rivi.size() || rivi[pilkku] != ',' ||
      !onko_numero(rivi[pilkku - 1]) || !onko_numero(rivi[pilkku + 1])) {
    return "";
  }
  std::size_t alku = pilkku;
  while (alku > 0 && onko_numero(rivi[alku - 1])) --alku;
  if (alku > 0 && (rivi[alku - 1] == '-' || rivi[alku - 1] == '+')) --alku;
  // A number holds no white space.
  const std::size_t loppu = std::min(rivi.find_first_of(" \t\v\f\r", pilkku), rivi.size());
  std::string luku(rivi.substr(alku, loppu - alku));
  luku[pilkku - alku] = '.';
  double arvo = 0;
  std::size_t pituus = 0;
  lue_luku(luku, arvo, pituus);
  luku.resize(pituus);
  return luku;
}

// How strtod() finds the number at kohta: 1 beyond the range of a double,
// -1 so small that it rounds to zero or loses digits, 0 within the range.
int alue(std::string_view rivi, std::size_t kohta) {
  const std::string teksti(rivi.substr(kohta));
  errno = 0;
  const double arvo = std::strtod(teksti.c_str(), nullptr);
  if (errno != ERANGE) return 0;
  return std::fabs(arvo) >= 1 ? 1 : -1;
}

std::string lukuvirhe(std::string_view rivi, std::size_t kohta) {
  switch (alue(rivi, kohta)) {
    case 1:
      return "luku on liian suuri";
    case -1:
      return "luku on liian pieni";
  }
  return "virheellinen luku";
}

std::string kielioppivirhe(const Saantorivi& jasennys, std::string_view rivi) {
  const std::string piste = pisteella(rivi, jasennys.virhekohta);
  if (!piste.empty()) return "desimaalierotin on piste: " + lainattu(piste);
  switch (jasennys.virhe) {
    case Rivivirhe::ei_virhetta:
      break;
    case Rivivirhe::tyhja_rivi:
      return "tyhjä rivi";
    case Rivivirhe::odotettiin_yhtasuuruusmerkkia:
      return "odotettiin '='";
    case Rivivirhe::odotettiin_lukua:
      return "odotettiin lukua";
    case Rivivirhe::virheellinen_luku:
      return lukuvirhe(rivi, jasennys.virhekohta);
    case Rivivirhe::odotettiin_kertomerkkia:
      return "odotettiin '*'";
    case Rivivirhe::odotettiin_etumerkkia:
      return "odotettiin '+', '-' tai rivin loppua";
    case Rivivirhe::ylimaaraista_tekstia:
      return "ylimääräistä tekstiä viimeisen osan jälkeen";
  }
  return "";
}

std::string hylkaysviesti(Saantokanta::Hylkays syy, const Saantorivi& jasennys,
                          std::string_view rivi) {
  switch (syy) {
    case Saantokanta::Hylkays::ei_hylatty:
      break;
    case Saantokanta::Hylkays::nollakerroin:
      // A factor written as a number too small for a double reads as zero.
      if (alue(rivi, jasennys.kerroinkohta) != 0) {
        return "luku on liian pieni: kerroin pyöristyy nollaksi";
      }
      return "kerroin on nolla";
    case Saantokanta::Hylkays::kaanteinen_ei_aarellinen:
      return "kerroin on liian pieni: sen käänteisluku ei ole äärellinen";
    case Saantokanta::Hylkays::sama_yksikko:
      return "sama yksikkö " + lainattu_nimi(jasennys.lahto) + " molemmin puolin";
  }
  return "";
}

bool lahella(double x, double y) {
  return std::fabs(x - y) <= kVastasuuntatoleranssi * std::max(std::fabs(x), std::fabs(y));
}

std::string kuvaa_alkupera(const Alkupera& alkupera) {
  return "rivin " + std::to_string(alkupera.rivinumero) +
         (alkupera.kaanteinen ? " käänteissääntö" : " sääntö");
}

}  // namespace

bool Kirjanpito::kirjaa_rivi(std::size_t rivinumero, const std::string& rivi,
                             const std::string& siistitty) {
  // The parser's offsets count in the trimmed line; the caret goes under the
  // line as read.
  const std::size_t siirto = std::min(rivi.find(siistitty), rivi.size());
  // An editor's byte-order mark before the first line is invisible in the
  // line shown, so it is named instead of the character it hides behind.
  if (rivinumero == 1 && siistitty.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    hylkaa(rivinumero, rivi, siirto,
           "tiedoston alussa on tavujärjestysmerkki (BOM, U+FEFF): poista se");
    return false;
  }
  const Saantorivi jasennys = jasentele_saantorivi(siistitty);
  if (jasennys.virhe != Rivivirhe::ei_virhetta) {
    hylkaa(rivinumero, rivi, siirto + jasennys.virhekohta, kielioppivirhe(jasennys, siistitty));
    return false;
  }
  if (!tarkista_nimet(rivinumero, rivi, siirto, jasennys)) return false;
  return tallenna(rivinumero, rivi, siirto, siistitty, jasennys);
}

std::vector<Havainto> Kirjanpito::ota_havainnot() {
  std::vector<Havainto> otetut;
  otetut.swap(havainnot);
  return otetut;
}

namespace {

// An alias line whose source is followed by an addend, as "m = km + 2",
// reads as an alias whose source is "km + 2"; what was meant needs the
// factor form, and the message says so. Other names are told by
// selita_nimi().
Nimivika nimen_vika(Nimenrooli rooli, const std::string& nimi, const Saantorivi& jasennys) {
  const bool alias = rooli == Nimenrooli::lahto && jasennys.kerroinkohta == jasennys.lahtokohta;
  const std::size_t vali = nimi.find_first_of(" \t");
  if (!alias || nimi.size() > 100 || vali == std::string::npos) return selita_nimi(rooli, nimi);
  const std::string alku = nimi.substr(0, vali);
  const std::string_view loput = karsi_valit(std::string_view(nimi).substr(vali));
  const bool lisays = !loput.empty() && (loput[0] == '+' || loput[0] == '-');
  if (!Saantokanta::onko_yksikko(alku) || !lisays) {
    return selita_nimi(rooli, nimi);
  }
  return {nimi.size() - loput.size(),
          "lisäys vaatii kertoimen: kirjoita " +
              lainattu(jasennys.tulos + " = 1 * " + alku + " " + std::string(loput))};
}

}  // namespace

bool Kirjanpito::tarkista_nimet(std::size_t rivinumero, const std::string& rivi, std::size_t siirto,
                                const Saantorivi& jasennys) {
  struct Nimi {
    Nimenrooli rooli;
    const std::string& nimi;
    std::size_t kohta;
    const char* puuttuu;
  };
  for (const Nimi& n :
       {Nimi{Nimenrooli::tulos, jasennys.tulos, 0, "tulosyksikkö puuttuu"},
        Nimi{Nimenrooli::lahto, jasennys.lahto, jasennys.lahtokohta, "lähtöyksikkö puuttuu"}}) {
    if (Saantokanta::onko_yksikko(n.nimi)) continue;
    if (n.nimi.empty()) {
      hylkaa(rivinumero, rivi, siirto + n.kohta, n.puuttuu);
    } else {
      Nimivika vika = nimen_vika(n.rooli, n.nimi, jasennys);
      hylkaa(rivinumero, rivi, siirto + n.kohta + vika.kohta, std::move(vika.viesti));
    }
    return false;
  }
  return true;
}

bool Kirjanpito::tallenna(std::size_t rivinumero, const std::string& rivi, std::size_t siirto,
                          const std::string& siistitty, const Saantorivi& jasennys) {
  const Ennen ennen = katso_ennen(jasennys.lahto, jasennys.tulos);
  const Saantokanta::Tallennus tehty =
      kanta.tallenna_saanto(jasennys.lahto, jasennys.tulos, jasennys.kerroin, jasennys.lisays);
  if (!tehty.tallennettu()) {
    const std::size_t kohta = tehty.hylkays == Saantokanta::Hylkays::sama_yksikko
                                  ? jasennys.lahtokohta
                                  : jasennys.kerroinkohta;
    hylkaa(rivinumero, rivi, siirto + kohta, hylkaysviesti(tehty.hylkays, jasennys, siistitty));
    return false;
  }
  ++hyvaksyttyja;
  Rivisaanto saanto{rivinumero,
                    tunnus(ennen.lahto, jasennys.lahto),
                    tunnus(ennen.tulos, jasennys.tulos),
                    jasennys.kerroin,
                    jasennys.lisays,
                    siirto + jasennys.kerroinkohta,
                    rivi};
  tarkista_toisto(saanto, ennen);
  kirjaa_pari(std::move(saanto), tehty.kaanteinen);
  return true;
}

void Kirjanpito::hylkaa(std::size_t rivinumero, const std::string& rivi, std::size_t kohta,
                        std::string viesti) {
  havainnot.push_back({rivinumero, Vakavuus::virhe, std::move(viesti), rivi, kohta});
}

void Kirjanpito::varoita(const Rivisaanto& saanto, std::string viesti) {
  havainnot.push_back(
      {saanto.rivinumero, Vakavuus::varoitus, std::move(viesti), saanto.rivi, saanto.kohta});
}

std::vector<std::string> Kirjanpito::hae_nimet() const {
  std::vector<std::string> nimet;
  nimet.reserve(yksikot.size());
  for (const std::string* nimi : yksikot) nimet.push_back(*nimi);
  return nimet;
}

std::vector<const Rivisaanto*> Kirjanpito::voimassa_olevat() const {
  std::vector<const Rivisaanto*> saannot;
  saannot.reserve(parit.size());
  for (const auto& [avain, pari] : parit) saannot.push_back(&pari.viimeinen);
  std::sort(saannot.begin(), saannot.end(),
            [](const Rivisaanto* a, const Rivisaanto* b) { return a->rivinumero < b->rivinumero; });
  return saannot;
}

Kirjanpito::Ennen Kirjanpito::katso_ennen(const std::string& lahto,
                                          const std::string& tulos) const {
  Ennen ennen;
  ennen.lahto = etsi_tunnus(lahto);
  ennen.tulos = etsi_tunnus(tulos);
  if (!ennen.lahto || !ennen.tulos) return ennen;
  const Pari* pari = etsi_pari(*ennen.lahto, *ennen.tulos);
  if (pari == nullptr) return ennen;
  const int ylos = *ennen.lahto < *ennen.tulos ? 0 : 1;
  ennen.suunta = pari->suunnat[ylos];
  ennen.vastasuunta = pari->suunnat[1 - ylos];
  ennen.suunnan_saanto = pari->saannot[ylos];
  ennen.vastasuunnan_saanto = pari->saannot[1 - ylos];
  return ennen;
}

void Kirjanpito::kirjaa_pari(Rivisaanto saanto, bool kaanteinen) {
  const auto [paikka, uusi] = parit.try_emplace(parin_avain(saanto.lahto, saanto.tulos));
  if (uusi && !yhdista(saanto.lahto, saanto.tulos) && !sykli) sykli = saanto.rivinumero;
  Pari& pari = paikka->second;
  const int ylos = saanto.lahto < saanto.tulos ? 0 : 1;
  const Saanto oma(saanto.kerroin, saanto.lisays);
  pari.suunnat[ylos] = Alkupera{saanto.rivinumero, false};
  pari.saannot[ylos] = oma;
  if (kaanteinen) {
    pari.suunnat[1 - ylos] = Alkupera{saanto.rivinumero, true};
    pari.saannot[1 - ylos] = oma.kaanteissaanto();
  }
  pari.viimeinen = std::move(saanto);
}

void Kirjanpito::tarkista_toisto(const Rivisaanto& saanto, const Ennen& ennen) {
  if (ennen.suunta && !ennen.suunta->kaanteinen) {
    varoita_toistosta(saanto, ennen);
  } else if (ennen.vastasuunta && !ennen.vastasuunta->kaanteinen) {
    varoita_vastasuunnasta(saanto, ennen);
  }
}

// The opposite direction is not recomputed, so it keeps what it had.
void Kirjanpito::varoita_toistosta(const Rivisaanto& saanto, const Ennen& ennen) {
  const Saanto& vanha = ennen.suunnan_saanto;
  const std::string rivilla = std::to_string(ennen.suunta->rivinumero);
  if (vanha.hae_kerroin() == saanto.kerroin && vanha.hae_lisays() == saanto.lisays) {
    varoita(saanto, "toistaa rivin " + rivilla + " säännön");
    return;
  }
  const std::string& s = hae_yksikko(saanto.lahto);
  const std::string& t = hae_yksikko(saanto.tulos);
  varoita(saanto,
          "korvaa rivin " + rivilla + " säännön " +
              muotoile_luettava_saanto(s, t, vanha.hae_kerroin(), vanha.hae_lisays(),
                                       saanto.kerroin, saanto.lisays) +
              (ennen.vastasuunta ? "; vastasuunnaksi jää " + kuvaa_alkupera(*ennen.vastasuunta)
                                 : std::string()));
}

// Silent when this line is, within rounding, the inverse of the rule given
// for the opposite direction.
void Kirjanpito::varoita_vastasuunnasta(const Rivisaanto& saanto, const Ennen& ennen) {
  const Saanto& vanha = ennen.vastasuunnan_saanto;
  const Saanto kaanteinen = vanha.kaanteissaanto();
  const double k = kaanteinen.hae_kerroin();
  const double a = kaanteinen.hae_lisays();
  const bool kerroin_sama = lahella(k, saanto.kerroin);
  const bool lisays_sama = lahella(a, saanto.lisays);
  if (kerroin_sama && lisays_sama) return;
  const std::string& s = hae_yksikko(saanto.lahto);
  const std::string& t = hae_yksikko(saanto.tulos);
  // A number within rounding of the line's is set against itself: digits
  // beyond six would show only the rounding.
  varoita(saanto, "ei ole rivin " + std::to_string(ennen.vastasuunta->rivinumero) + " säännön " +
                      muotoile_luettava_saanto(t, s, vanha.hae_kerroin(), vanha.hae_lisays(),
                                               vanha.hae_kerroin(), vanha.hae_lisays()) +
                      " käänteissääntö " +
                      muotoile_luettava_saanto(s, t, k, a, kerroin_sama ? k : saanto.kerroin,
                                               lisays_sama ? a : saanto.lisays) +
                      ", vaan korvaa sen");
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
  // The map's nodes stay where they are when it grows.
  yksikot.push_back(&tunnukset.emplace(nimi, uusi).first->first);
  ryhmat.push_back(uusi);
  return uusi;
}

const Kirjanpito::Pari* Kirjanpito::etsi_pari(std::uint32_t a, std::uint32_t b) const {
  const auto paikka = parit.find(parin_avain(a, b));
  return paikka == parit.end() ? nullptr : &paikka->second;
}

std::optional<Alkupera> Kirjanpito::alkupera(std::uint32_t lahto, std::uint32_t tulos) const {
  const Pari* pari = etsi_pari(lahto, tulos);
  if (pari == nullptr) return std::nullopt;
  return pari->suunnat[lahto < tulos ? 0 : 1];
}

std::optional<Alkupera> Kirjanpito::hae_alkupera(const std::string& lahto,
                                                 const std::string& tulos) const {
  const auto s = etsi_tunnus(lahto);
  const auto t = etsi_tunnus(tulos);
  if (!s || !t) return std::nullopt;
  return alkupera(*s, *t);
}

bool Kirjanpito::yhdista(std::uint32_t a, std::uint32_t b) {
  a = edustaja(a);
  b = edustaja(b);
  if (a == b) return false;
  ryhmat[std::max(a, b)] = std::min(a, b);
  return true;
}

std::uint32_t Kirjanpito::edustaja(std::uint32_t u) {
  while (ryhmat[u] != u) u = ryhmat[u] = ryhmat[ryhmat[u]];
  return u;
}
