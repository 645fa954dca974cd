#include "tarkistus/tarkistus.h"

#include <iostream>
#include <vector>

#include "lataus/lataus.h"
#include "util/virhe.h"
#include "tarkistus/kirjanpito.h"
#include "tarkistus/muotoilu.h"
#include "tarkistus/reittinakyma.h"
#include "tarkistus/ryhmat.h"
#include "util/nakyva.h"

namespace {

constexpr int kKunnossa = 0;
constexpr int kHuomautettavaa = 1;
constexpr int kEiLuettavissa = 2;
constexpr std::size_t kEiAukkoa = static_cast<std::size_t>(-1);

bool lue(const char* polku, Kirjanpito& kirjanpito, std::size_t& riveja) {
  return lue_saantorivit(
      polku,
      [&kirjanpito](std::size_t rivinumero, const std::string& rivi, const std::string& siistitty) {
        kirjanpito.kirjaa_rivi(rivinumero, rivi, siistitty);
      },
      riveja);
}

// The rules the group check looks at: for each joined pair of units, the last
// line that joined them, which is the one standing in its own direction.
std::vector<std::size_t> voimassa_olevat(const Kirjanpito& kirjanpito) {
  std::vector<std::size_t> rivit;
  const auto& saannot = kirjanpito.hae_rivisaannot();
  for (std::size_t i = 0; i < saannot.size(); ++i) {
    if (!saannot[i].korvattu) rivit.push_back(i);
  }
  return rivit;
}

std::vector<Yhteys> yhteyksina(const Kirjanpito& kirjanpito,
                               const std::vector<std::size_t>& rivit) {
  std::vector<Yhteys> yhteydet;
  yhteydet.reserve(rivit.size());
  for (const std::size_t i : rivit) {
    const Rivisaanto& s = kirjanpito.hae_rivisaannot()[i];
    yhteydet.push_back({s.lahto, s.tulos, s.kerroin, s.lisays});
  }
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

std::string kuvaa_reitti(const Kirjanpito& kirjanpito, const std::vector<std::size_t>& rivit,
                         const Reitti& reitti) {
  std::vector<std::string> nimet;
  for (const auto u : reitti.yksikot) nimet.push_back(kirjanpito.hae_yksikot()[u]);
  std::vector<std::string> numerot;
  for (const auto y : reitti.yhteydet) {
    numerot.push_back(std::to_string(kirjanpito.hae_rivisaannot()[rivit[y]].rivinumero));
  }
  const bool lyhennetty = reitti.katko != 0;
  return liita(nimet, lyhennetty ? reitti.katko : kEiAukkoa, " → ") + " (" +
         (numerot.size() == 1 ? "rivi " : "rivit ") +
         liita(numerot, lyhennetty ? reitti.katko - 1 : kEiAukkoa, ", ") + ")";
}

Havainto ristiriitahavainto(const Kirjanpito& kirjanpito, const std::vector<std::size_t>& rivit,
                            const Ristiriita& ristiriita) {
  const std::size_t indeksi = rivit[ristiriita.yhteys];
  const Rivisaanto& s = kirjanpito.hae_rivisaannot()[indeksi];
  const auto& nimet = kirjanpito.hae_yksikot();
  return {
      s.rivinumero, Vakavuus::varoitus,
      "sääntö ei sovi ryhmänsä muihin sääntöihin: reitti " +
          kuvaa_reitti(kirjanpito, rivit, ristiriita.reitti) + " antaa " +
          muotoile_saanto(nimet[s.lahto], nimet[s.tulos], ristiriita.kerroin, ristiriita.lisays),
      kirjanpito.hae_rivi(indeksi), s.kohta};
}

struct Yhteenveto {
  std::size_t riveja = 0;
  std::size_t saantoja = 0;
  std::size_t yksikoita = 0;
  std::size_t ryhmia = 0;
  std::size_t virheita = 0;
  std::size_t varoituksia = 0;
};

void kirjoita_yhteenveto(std::ostream& virta, const char* polku, const Yhteenveto& y) {
  virta << polku << ": " << muotoile_maara(y.riveja, "rivi", "riviä") << ", "
        << muotoile_maara(y.saantoja, "sääntö", "sääntöä") << ", "
        << muotoile_maara(y.yksikoita, "yksikkö", "yksikköä") << ", "
        << muotoile_maara(y.ryhmia, "ryhmä", "ryhmää") << ", "
        << muotoile_maara(y.virheita, "virhe", "virhettä") << ", "
        << muotoile_maara(y.varoituksia, "varoitus", "varoitusta") << '\n';
}

std::vector<Havainto> ryhmien_havainnot(const Kirjanpito& kirjanpito, std::size_t& ryhmia) {
  const std::vector<std::size_t> rivit = voimassa_olevat(kirjanpito);
  const Ryhmatulos ryhmat =
      tarkista_ryhmat(kirjanpito.hae_yksikot().size(), yhteyksina(kirjanpito, rivit));
  ryhmia = ryhmat.ryhmia;
  std::vector<Havainto> havainnot;
  for (const Ristiriita& r : ryhmat.ristiriidat) {
    havainnot.push_back(ristiriitahavainto(kirjanpito, rivit, r));
  }
  return havainnot;
}

// Both lists are in file order; they are merged, a line's own diagnostic
// before that of its group.
void kirjoita_havainnot(std::ostream& virta, const char* polku, const std::vector<Havainto>& rivien,
                        const std::vector<Havainto>& ryhmien, Yhteenveto& yhteenveto) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < rivien.size() || j < ryhmien.size()) {
    const bool rivin =
        j == ryhmien.size() || (i < rivien.size() && rivien[i].rivinumero <= ryhmien[j].rivinumero);
    const Havainto& havainto = rivin ? rivien[i++] : ryhmien[j++];
    kirjoita_havainto(virta, polku, havainto);
    ++(havainto.vakavuus == Vakavuus::virhe ? yhteenveto.virheita : yhteenveto.varoituksia);
  }
}

// Reports the first of the two units that the database does not hold; true
// when it holds both.
bool ilmoita_puuttuvat(const Kirjanpito& kirjanpito, const std::string& lahto,
                       const std::string& tulos) {
  for (const std::string* nimi : {&lahto, &tulos}) {
    if (kirjanpito.hae_kanta().hae_naapurit(*nimi).empty()) {
      std::cerr << ERR << "yksikköä '" << *nimi << "' ei ole tietokannassa" << std::endl;
      return false;
    }
  }
  return true;
}

}  // namespace

int tarkista_tietokanta(const char* polku, std::ostream& tuloste) {
  Kirjanpito kirjanpito;
  Yhteenveto yhteenveto;
  if (!lue(polku, kirjanpito, yhteenveto.riveja)) return kEiLuettavissa;
  const std::vector<Havainto> ryhmien = ryhmien_havainnot(kirjanpito, yhteenveto.ryhmia);
  kirjoita_havainnot(tuloste, polku, kirjanpito.hae_havainnot(), ryhmien, yhteenveto);
  yhteenveto.saantoja = kirjanpito.hae_rivisaannot().size();
  yhteenveto.yksikoita = kirjanpito.hae_yksikot().size();
  kirjoita_yhteenveto(tuloste, polku, yhteenveto);
  return yhteenveto.virheita + yhteenveto.varoituksia == 0 ? kKunnossa : kHuomautettavaa;
}

int nayta_reitti(const char* polku, const std::string& lahto, const std::string& tulos,
                 std::ostream& tuloste) {
  for (const std::string* nimi : {&lahto, &tulos}) {
    if (!Saantokanta::onko_yksikko(*nimi)) {
      std::cerr << ERR << "virheellinen yksikön nimi '" << lainaus(*nimi) << "'" << std::endl;
      return kEiLuettavissa;
    }
  }
  Kirjanpito kirjanpito;
  std::size_t riveja = 0;
  if (!lue(polku, kirjanpito, riveja)) return kEiLuettavissa;
  if (!ilmoita_puuttuvat(kirjanpito, lahto, tulos)) return kHuomautettavaa;
  if (kirjoita_reitti(tuloste, kirjanpito, lahto, tulos)) return kKunnossa;
  std::cerr << ERR << "yksiköstä " << lahto << " ei ole reittiä yksikköön " << tulos << std::endl;
  return kHuomautettavaa;
}
