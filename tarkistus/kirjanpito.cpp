#include "tarkistus/kirjanpito.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "opastus/nimivika.h"
#include "tarkistus/muotoilu.h"
#include "util/luku.h"
#include "util/teksti.h"
#include "util/utf8.h"

namespace {

// Widened before the shift, since shifting a 32-bit value by 32 is undefined. Units 1 and 2 give
// 4294967296 + 2 = 4294967298.
std::uint64_t avain(std::uint32_t lahto, std::uint32_t tulos) {
  return (static_cast<std::uint64_t>(lahto) << 32) | tulos;
}

// The same key for both directions between two units.
std::uint64_t parin_avain(std::uint32_t a, std::uint32_t b) {
  // Units 5 and 2 give the key of (2, 5) whichever is the source.
  return avain(std::min(a, b), std::max(a, b));
}

bool onko_numero(char merkki) { return merkki >= '0' && merkki <= '9'; }

// The number that a comma at pilkku splits, with a point in its place, when
// the comma stands between two digits; empty otherwise. It is the number as
// the rule's number reading takes it, so that it can be written in the line
// as it is: a sign right before the digits and an exponent after them are
// part of it.
// alku is where the number starts.
std::string pisteella(std::string_view rivi, std::size_t pilkku, std::size_t& alku) {
  if (pilkku == 0 || pilkku + 1 >= rivi.size() || rivi[pilkku] != ',' ||
      !onko_numero(rivi[pilkku - 1]) || !onko_numero(rivi[pilkku + 1])) {
    return "";
  }
  alku = pilkku;
  while (alku > 0 && onko_numero(rivi[alku - 1])) --alku;
  if (alku > 0 && (rivi[alku - 1] == '-' || rivi[alku - 1] == '+')) --alku;
  return pilkku_pisteeksi(rivi, alku, pilkku);
}

// rivi with pituus bytes at kohta replaced by uusi.
std::string korvattuna(std::string_view rivi, std::size_t kohta, std::size_t pituus,
                       std::string_view uusi) {
  std::string tulos(rivi);
  tulos.replace(kohta, pituus, uusi);
  return tulos;
}

// How strtod() finds the number at kohta: 1 beyond the range of a double,
// -1 so small that it rounds to zero or loses digits, 0 within the range.
int alue(std::string_view rivi, std::size_t kohta) {
  // strtod() needs a terminating null, which a string_view does not promise.
  const std::string teksti(rivi.substr(kohta));
  // strtod() sets errno on a range error but does not clear it on success, so an old ERANGE would
  // be taken for this number's.
  errno = 0;
  const double arvo = std::strtod(teksti.c_str(), nullptr);
  if (errno != ERANGE) return 0;
  // Overflow returns a huge value and underflow one near zero, so comparing with 1 tells them
  // apart: "1e999" gives 1, "1e-999" gives -1.
  return std::fabs(arvo) >= 1 ? 1 : -1;
}

std::string luvun_virheviesti(std::string_view rivi, std::size_t kohta) {
  switch (alue(rivi, kohta)) {
    case 1:
      return "luku on liian suuri";
    case -1:
      return "luku on liian pieni";
  }
  return "virheellinen luku";
}

// The word at kohta, up to white space or "*".
std::string_view sana_kohdassa(std::string_view teksti, std::size_t kohta) {
  const std::size_t loppu = std::min(teksti.find_first_of(" \t\v\f\r*", kohta), teksti.size());
  return teksti.substr(kohta, loppu - kohta);
}

// A word that strtod() reads whole as a number, where the grammar reads
// none or only its start: inf, infinity, nan, a hexadecimal number.
bool onko_lukusana(std::string_view sana) {
  if (sana.empty() || sana.size() > 100) return false;
  const std::string teksti(sana);
  char* loppu = nullptr;
  std::strtod(teksti.c_str(), &loppu);
  return loppu == teksti.c_str() + teksti.size();
}

std::string lukusanaviesti(std::string_view sana) {
  return "luku " + heittomerkeissa(sana) + " ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3";
}

// The factor written as such a word, which the grammar stopped inside, as
// in "x = 0x10 * b"; empty for any other failure.
std::string_view lukusana_kertoimena(const Saantorivi& jasennys, std::string_view rivi) {
  if (jasennys.virhe != Rivivirhe::odotettiin_kertomerkkia) return {};
  const std::string_view sana = sana_kohdassa(rivi, jasennys.kerroinkohta);
  const bool sisalla = jasennys.virhekohta < jasennys.kerroinkohta + sana.size();
  return sisalla && onko_lukusana(sana) ? sana : std::string_view();
}

// The kind of a grammar failure that is no decimal comma.
Koodi kieliopin_koodi(Rivivirhe virhe) {
  return virhe == Rivivirhe::virheellinen_luku ? Koodi::virheellinen_luku : Koodi::kielioppi;
}

std::string kielioppivirhe(const Saantorivi& jasennys, std::string_view rivi) {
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
      return luvun_virheviesti(rivi, jasennys.virhekohta);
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
    case Saantokanta::Hylkays::tulos_ei_yksikko:
    case Saantokanta::Hylkays::lahto_ei_yksikko:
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
      return "sama yksikkö " + nimi_heittomerkeissa(jasennys.lahto) + " molemmin puolin";
  }
  return "";
}

// Relative to the larger magnitude: 1000 and 1000.0000000001 differ by about 1e-10, within the
// allowed 1e-9. Two zeros are close, but zero is not close to any other number.
bool lahella(double x, double y) {
  return std::fabs(x - y) <= kVastasuuntatoleranssi * std::max(std::fabs(x), std::fabs(y));
}

std::string kuvaa_alkupera(const Alkupera& alkupera) {
  return "rivin " + std::to_string(alkupera.rivinumero) +
         (alkupera.kaanteinen ? " käänteissääntö" : " sääntö");
}

// A line in the factor form whose source begins with a second "*", as
// "m = 100 * * cm": the grammar reads "*" as the source and fails after it,
// or the rule base refuses the name "*cm".
bool onko_toinen_kertomerkki(const Saantorivi& jasennys) {
  return jasennys.kerroinkohta != jasennys.lahtokohta && !jasennys.lahto.empty() &&
         jasennys.lahto[0] == '*';
}

// The line without the source's "*" and the blanks after it, at kohta in
// the line as read.
std::string ilman_kertomerkkia(std::string_view rivi, std::size_t kohta) {
  std::size_t loppu = kohta + 1;
  while (loppu < rivi.size() && (rivi[loppu] == ' ' || rivi[loppu] == '\t')) ++loppu;
  return korvattuna(rivi, kohta, loppu - kohta, "");
}

// A name the grammar read before it failed further on: when it is no unit
// name, the first byte at fault is in it.
bool nimi_ennen_virhetta(std::string_view nimi, std::size_t kohta, const Saantorivi& jasennys) {
  return jasennys.virhe != Rivivirhe::ei_virhetta && !nimi.empty() &&
         jasennys.virhekohta >= kohta + nimi.size() && !Saantokanta::onko_yksikko(nimi);
}

// The length of the character at byte i of rivi; vieras when no valid UTF-8
// character starts there and the byte stands for itself.
std::size_t merkin_pituus(std::string_view rivi, std::size_t i, bool& vieras) {
  wchar_t merkki = 0;
  const std::size_t pituus = pura_merkki(rivi.substr(i), true, merkki);
  vieras = onko_vieras_tavu(merkki);
  return pituus;
}

// The first byte that is no valid UTF-8 in rivi, and whether every such
// byte is a printable Latin-1 character (0xA0 to 0xFF); rivi.size() when
// all is UTF-8.
std::size_t ensimmainen_vieras_tavu(std::string_view rivi, bool& latin1) {
  std::size_t ensimmainen = rivi.size();
  latin1 = true;
  // Nearly every line is ASCII, which is UTF-8.
  std::size_t alku = 0;
  while (alku < rivi.size() && static_cast<unsigned char>(rivi[alku]) < 0x80) ++alku;
  for (std::size_t i = alku; i < rivi.size();) {
    bool vieras = false;
    const std::size_t pituus = merkin_pituus(rivi, i, vieras);
    if (vieras) {
      ensimmainen = std::min(ensimmainen, i);
      latin1 = latin1 && static_cast<unsigned char>(rivi[i]) >= 0xA0;
    }
    i += pituus;
  }
  return ensimmainen;
}

// The Latin-1 character of tavu in UTF-8.
std::string latin1_utf8(unsigned char tavu) {
  return {static_cast<char>(0xC0 | (tavu >> 6)), static_cast<char>(0x80 | (tavu & 0x3F))};
}

// rivi as UTF-8, every byte that is no valid UTF-8 read as Latin-1.
std::string utf8_latin1sta(std::string_view rivi) {
  std::string tulos;
  for (std::size_t i = 0; i < rivi.size();) {
    bool vieras = false;
    const std::size_t pituus = merkin_pituus(rivi, i, vieras);
    if (vieras) {
      tulos += latin1_utf8(static_cast<unsigned char>(rivi[i]));
    } else {
      tulos.append(rivi.substr(i, pituus));
    }
    i += pituus;
  }
  return tulos;
}

}  // namespace

std::string Rivisaanto::rivi() const {
  std::string koko(kehys, 0, tulospaikka);
  koko += tulosnimi;
  koko.append(kehys, tulospaikka, lahtopaikka - tulospaikka);
  koko += lahtonimi;
  koko.append(kehys, lahtopaikka, std::string::npos);
  return koko;
}

// The line is read as jasentele_saantorivi() reads it, but where the fast
// path is sure of it the names stay views into the line: a long name is
// copied only into the rule base.
bool Kirjanpito::kirjaa_rivi(std::size_t rivinumero, std::string_view rivi,
                             std::string_view siistitty) {
  if (!rivi.empty() && rivi.back() == '\r') {
    if (crlf_riveja++ == 0) ensimmainen_crlf = rivinumero;
  }
  const bool tallennettu = kirjaa(rivinumero, rivi, siistitty);
  huomauta_latin1sta(rivinumero, rivi);
  return tallennettu;
}

bool Kirjanpito::kirjaa(std::size_t rivinumero, std::string_view rivi, std::string_view siistitty) {
  // The parser's offsets count in the trimmed line; the caret goes under the
  // line as read.
  const std::size_t siirto = std::min(rivi.find(siistitty), rivi.size());
  // An editor's byte-order mark before the first line is invisible in the
  // line shown, so it is named instead of the character it hides behind.
  if (rivinumero == 1 && siistitty.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    hylkaa(rivinumero, rivi, siirto, Koodi::tavujarjestysmerkki,
           "tiedoston alussa on tavujärjestysmerkki (BOM, U+FEFF): poista se",
           korvattuna(rivi, siirto, 3, ""));
    return false;
  }
  const Saantorivi jasennys = jasentele_saantorivi(siistitty);
  if (const std::string_view sana = lukusana_kertoimena(jasennys, siistitty); !sana.empty()) {
    hylkaa(rivinumero, rivi, siirto + jasennys.kerroinkohta, Koodi::lukusana, lukusanaviesti(sana));
    return false;
  }
  if (jasennys.virhe != Rivivirhe::ei_virhetta) {
    hylkaa_kieliopista(rivinumero, rivi, siirto, siistitty, jasennys);
    return false;
  }
  return tallenna(rivinumero, rivi, siirto, siistitty, jasennys);
}

// The caret goes to the first byte at fault: a name read before the grammar
// failed is told first when it is no unit name.
void Kirjanpito::hylkaa_kieliopista(std::size_t rivinumero, std::string_view rivi,
                                    std::size_t siirto, std::string_view siistitty,
                                    const Saantorivi& jasennys) {
  if (nimi_ennen_virhetta(jasennys.tulos, 0, jasennys)) {
    return hylkaa_nimi(rivinumero, rivi, siirto, jasennys, Nimenrooli::tulos);
  }
  const bool kertoimen_jalkeen = jasennys.kerroinkohta != jasennys.lahtokohta;
  if (kertoimen_jalkeen && nimi_ennen_virhetta(jasennys.lahto, jasennys.lahtokohta, jasennys)) {
    return hylkaa_nimi(rivinumero, rivi, siirto, jasennys, Nimenrooli::lahto);
  }
  std::size_t alku = 0;
  const std::string piste = pisteella(siistitty, jasennys.virhekohta, alku);
  if (!piste.empty()) {
    // The number keeps its length: only the comma becomes a point.
    hylkaa(rivinumero, rivi, siirto + jasennys.virhekohta, Koodi::desimaalipilkku,
           std::string(kDesimaalierotinOnPiste) + heittomerkeissa(piste),
           korvattuna(rivi, siirto + alku, piste.size(), piste));
    return;
  }
  hylkaa(rivinumero, rivi, siirto + jasennys.virhekohta, kieliopin_koodi(jasennys.virhe),
         kielioppivirhe(jasennys, siistitty));
}

void Kirjanpito::huomauta_latin1sta(std::size_t rivinumero, std::string_view rivi) {
  if (latin1_huomautettu) return;
  bool latin1 = false;
  const std::size_t kohta = ensimmainen_vieras_tavu(rivi, latin1);
  if (kohta == rivi.size() || !latin1) return;
  latin1_huomautettu = true;
  char tavu[8];
  std::snprintf(tavu, sizeof tavu, "0x%02X", static_cast<unsigned char>(rivi[kohta]));
  havainnot.push_back({rivinumero, Koodi::latin1,
                       std::string("tiedosto ei ole UTF-8:aa: tavu ") + tavu + " on Latin-1:nä " +
                           heittomerkeissa(latin1_utf8(static_cast<unsigned char>(rivi[kohta]))) +
                           "; tallenna tiedosto UTF-8-muodossa",
                       std::string(rivi), kohta, utf8_latin1sta(rivi)});
}

// The swap leaves the member empty, so each diagnostic is handed out once.
std::vector<Havainto> Kirjanpito::ota_havainnot() {
  std::vector<Havainto> otetut;
  otetut.swap(havainnot);
  return otetut;
}

namespace {

// An alias line whose source is a number word and a factor, as
// "x = inf * b", reads as an alias whose source is "inf * b": the word is a
// number that the grammar does not accept, and the message says so.
bool onko_lukusanakerroin(std::string_view nimi) {
  const std::string_view sana = sana_kohdassa(nimi, 0);
  const std::string_view loput = karsi_valit(nimi.substr(sana.size()));
  return !loput.empty() && loput[0] == '*' && onko_lukusana(sana);
}

// What is wrong with a name, where in it, and the rule to write where the
// checker knows it.
struct Nimihavainto {
  std::size_t kohta = 0;
  Koodi koodi = Koodi::yksikon_nimi;
  std::string viesti;
  std::optional<std::string> saanto;
};

// An alias line whose source is followed by an addend, as "m = km + 2",
// reads as an alias whose source is "km + 2"; what was meant needs the
// factor form, and the message says so. Other names are told by
// selita_nimi().
Nimihavainto nimihavainto(Nimenrooli rooli, std::string_view nimi, const Saantorivi& jasennys) {
  const bool alias = rooli == Nimenrooli::lahto && jasennys.kerroinkohta == jasennys.lahtokohta;
  if (alias && onko_lukusanakerroin(nimi)) {
    return {0, Koodi::lukusana, lukusanaviesti(sana_kohdassa(nimi, 0)), std::nullopt};
  }
  const auto selitetty = [&]() {
    Nimivika vika = selita_nimi(rooli, nimi);
    return Nimihavainto{vika.kohta, Koodi::yksikon_nimi, std::move(vika.viesti), std::nullopt};
  };
  const std::size_t vali = nimi.find_first_of(" \t");
  if (!alias || nimi.size() > 100 || vali == std::string_view::npos) return selitetty();
  const std::string alku(nimi.substr(0, vali));
  const std::string_view loput = karsi_valit(nimi.substr(vali));
  const bool lisays = !loput.empty() && (loput[0] == '+' || loput[0] == '-');
  if (!Saantokanta::onko_yksikko(alku) || !lisays) return selitetty();
  std::string saanto = std::string(jasennys.tulos) + " = 1 * " + alku + " " + std::string(loput);
  return {nimi.size() - loput.size(), Koodi::lisays_ilman_kerrointa,
          "lisäys vaatii kertoimen: kirjoita " + heittomerkeissa(saanto), std::move(saanto)};
}

}  // namespace

void Kirjanpito::hylkaa_nimi(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                             const Saantorivi& jasennys, Nimenrooli rooli) {
  const bool tulos = rooli == Nimenrooli::tulos;
  const std::string_view nimi = tulos ? jasennys.tulos : jasennys.lahto;
  const std::size_t kohta = siirto + (tulos ? 0 : jasennys.lahtokohta);
  if (nimi.empty()) {
    hylkaa(rivinumero, rivi, kohta, Koodi::yksikon_nimi, selita_nimi(rooli, nimi).viesti);
    return;
  }
  if (!tulos && onko_toinen_kertomerkki(jasennys)) {
    hylkaa(rivinumero, rivi, kohta, Koodi::kaksi_kertomerkkia,
           "toinen '*': kertoimen ja lähtöyksikön väliin tulee yksi '*'",
           ilman_kertomerkkia(rivi, kohta));
    return;
  }
  Nimihavainto vika = nimihavainto(rooli, nimi, jasennys);
  // The rule replaces the trimmed line; the white space around it stays.
  std::optional<std::string> korjaus;
  if (vika.saanto) {
    const std::size_t loppu = rivi.find_last_not_of(" \t\v\f\r") + 1;
    korjaus = korvattuna(rivi, siirto, loppu - siirto, *vika.saanto);
  }
  hylkaa(rivinumero, rivi, kohta + vika.kohta, vika.koodi, std::move(vika.viesti),
         std::move(korjaus));
}

void Kirjanpito::hylkaa_saanto(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                               std::string_view siistitty, const Saantorivi& jasennys,
                               Saantokanta::Hylkays syy) {
  switch (syy) {
    case Saantokanta::Hylkays::tulos_ei_yksikko:
      return hylkaa_nimi(rivinumero, rivi, siirto, jasennys, Nimenrooli::tulos);
    case Saantokanta::Hylkays::lahto_ei_yksikko:
      return hylkaa_nimi(rivinumero, rivi, siirto, jasennys, Nimenrooli::lahto);
    case Saantokanta::Hylkays::sama_yksikko:
      return hylkaa(rivinumero, rivi, siirto + jasennys.lahtokohta, Koodi::sama_yksikko,
                    hylkaysviesti(syy, jasennys, siistitty));
    default:
      return hylkaa(rivinumero, rivi, siirto + jasennys.kerroinkohta, Koodi::kerroin_ei_kelpaa,
                    hylkaysviesti(syy, jasennys, siistitty));
  }
}

bool Kirjanpito::tallenna(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                          std::string_view siistitty, const Saantorivi& jasennys) {
  const Ennen ennen = katso_ennen(jasennys.lahto, jasennys.tulos);
  const Saantokanta::Tallennus tehty =
      kanta.tallenna_saanto(jasennys.lahto, jasennys.tulos, jasennys.kerroin, jasennys.lisays,
                            Saantokanta::Nimet::arvioitavat);
  if (!tehty.tallennettu()) {
    hylkaa_saanto(rivinumero, rivi, siirto, siistitty, jasennys, tehty.hylkays);
    return false;
  }
  ++hyvaksyttyja;
  Rivisaanto saanto = rivisaanto(rivinumero, rivi, siirto, jasennys, ennen);
  tarkista_toisto(saanto, ennen);
  kirjaa_pari(std::move(saanto), tehty.kaanteinen);
  return true;
}

// The rule as booked, its units numbered by the rule base's copies of their
// names, and the line kept without those names where they stand in it as
// the parser read them (else whole).
Rivisaanto Kirjanpito::rivisaanto(std::size_t rivinumero, std::string_view rivi, std::size_t siirto,
                                  const Saantorivi& jasennys, const Ennen& ennen) {
  const auto [lahto, tulos] = kanta.tallennetut_nimet(jasennys.lahto, jasennys.tulos);
  Rivisaanto saanto;
  saanto.rivinumero = rivinumero;
  saanto.lahto = tunnus(ennen.lahto, lahto);
  saanto.tulos = tunnus(ennen.tulos, tulos);
  saanto.kerroin = jasennys.kerroin;
  saanto.lisays = jasennys.lisays;
  saanto.kohta = siirto + jasennys.kerroinkohta;
  const std::size_t lahtoon = siirto + jasennys.lahtokohta;
  if (rivi.compare(siirto, tulos.size(), tulos) != 0 || lahtoon < siirto + tulos.size() ||
      rivi.compare(lahtoon, lahto.size(), lahto) != 0) {
    saanto.kehys = rivi;
    return saanto;
  }
  saanto.tulospaikka = siirto;
  saanto.tulosnimi = tulos;
  saanto.lahtopaikka = lahtoon - tulos.size();
  saanto.lahtonimi = lahto;
  saanto.kehys.reserve(rivi.size() - tulos.size() - lahto.size());
  saanto.kehys.append(rivi.substr(0, siirto));
  saanto.kehys.append(rivi.substr(siirto + tulos.size(), lahtoon - siirto - tulos.size()));
  saanto.kehys.append(rivi.substr(lahtoon + lahto.size()));
  return saanto;
}

void Kirjanpito::hylkaa(std::size_t rivinumero, std::string_view rivi, std::size_t kohta,
                        Koodi koodi, std::string viesti, std::optional<std::string> korjaus) {
  havainnot.push_back(
      {rivinumero, koodi, std::move(viesti), std::string(rivi), kohta, std::move(korjaus)});
}

void Kirjanpito::varoita(const Rivisaanto& saanto, Koodi koodi, std::string viesti) {
  havainnot.push_back(
      {saanto.rivinumero, koodi, std::move(viesti), saanto.rivi(), saanto.kohta, std::nullopt});
}

std::vector<std::string> Kirjanpito::hae_nimet() const {
  std::vector<std::string> nimet;
  nimet.reserve(yksikot.size());
  for (const std::string_view nimi : yksikot) nimet.emplace_back(nimi);
  return nimet;
}

// The pointers lead into parit. They survive its growth, but a later line that joins the same pair
// changes what they point to. The sort is needed because an unordered map has no useful order.
std::vector<const Rivisaanto*> Kirjanpito::voimassa_olevat() const {
  std::vector<const Rivisaanto*> saannot;
  saannot.reserve(parit.size());
  for (const auto& [avain, pari] : parit) saannot.push_back(&pari.viimeinen);
  std::sort(saannot.begin(), saannot.end(),
            [](const Rivisaanto* a, const Rivisaanto* b) { return a->rivinumero < b->rivinumero; });
  return saannot;
}

Kirjanpito::Ennen Kirjanpito::katso_ennen(std::string_view lahto, std::string_view tulos) const {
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

// A group's factors span at most the sum of the magnitudes of their rules'
// binary exponents; a group whose sum passes this may hold a route whose
// factor a double cannot hold, which the group check at the end tells. It
// is below the largest exponent (1023), so that rounding cannot hide one.
constexpr double kYlivuodonPaino = 1000;

void Kirjanpito::kirjaa_pari(Rivisaanto saanto, bool kaanteinen) {
  const auto [paikka, uusi] = parit.try_emplace(parin_avain(saanto.lahto, saanto.tulos));
  Pari& pari = paikka->second;
  const int ylos = saanto.lahto < saanto.tulos ? 0 : 1;
  // A rule that repeats what the pair had adds no new factor.
  const bool sama = !uusi && pari.saannot[ylos].hae_kerroin() == saanto.kerroin;
  const double paino = sama ? 0 : std::fabs(std::log2(std::fabs(saanto.kerroin)));
  if (!ryhmat.liita(saanto.lahto, saanto.tulos, paino) && uusi && !sykli) {
    sykli = saanto.rivinumero;
  }
  if (!laaja_ryhma && ryhmat.paino(saanto.lahto) > kYlivuodonPaino) {
    laaja_ryhma = saanto.rivinumero;
  }
  const Saanto oma(saanto.kerroin, saanto.lisays);
  pari.suunnat[ylos] = Alkupera{saanto.rivinumero, false};
  pari.saannot[ylos] = oma;
  if (kaanteinen) {
    pari.suunnat[1 - ylos] = Alkupera{saanto.rivinumero, true};
    pari.saannot[1 - ylos] = oma.kaanteissaanto();
  }
  pari.viimeinen = std::move(saanto);
}

// Only rules given on a line are worth a warning, not computed inverses. After "m = 1000 * km",
// the line "km = 0.001 * m" finds an inverse in its own direction and a given rule in the other,
// so it goes to the second branch. When both were given, the first branch alone speaks.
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
    varoita(saanto, Koodi::toisto, "toistaa rivin " + rivilla + " säännön");
    return;
  }
  const std::string s = hae_yksikko(saanto.lahto);
  const std::string t = hae_yksikko(saanto.tulos);
  varoita(saanto, Koodi::korvaus,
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
  const std::string s = hae_yksikko(saanto.lahto);
  const std::string t = hae_yksikko(saanto.tulos);
  // A number within rounding of the line's is set against itself: digits
  // beyond six would show only the rounding.
  varoita(saanto, Koodi::vastasuunta,
          "ei ole rivin " + std::to_string(ennen.vastasuunta->rivinumero) + " säännön " +
              muotoile_luettava_saanto(t, s, vanha.hae_kerroin(), vanha.hae_lisays(),
                                       vanha.hae_kerroin(), vanha.hae_lisays()) +
              " käänteissääntö " +
              muotoile_luettava_saanto(s, t, k, a, kerroin_sama ? k : saanto.kerroin,
                                       lisays_sama ? a : saanto.lisays) +
              ", vaan korvaa sen");
}

std::optional<std::uint32_t> Kirjanpito::etsi_tunnus(std::string_view nimi) const {
  const auto paikka = tunnukset.find(nimi);
  if (paikka == tunnukset.end()) return std::nullopt;
  return paikka->second;
}

std::uint32_t Kirjanpito::tunnus(const std::optional<std::uint32_t>& vanha, std::string_view nimi) {
  if (vanha) return *vanha;
  const auto uusi = static_cast<std::uint32_t>(yksikot.size());
  tunnukset.emplace(nimi, uusi);
  yksikot.push_back(nimi);
  ryhmat.lisaa();
  return uusi;
}

const Kirjanpito::Pari* Kirjanpito::etsi_pari(std::uint32_t a, std::uint32_t b) const {
  const auto paikka = parit.find(parin_avain(a, b));
  return paikka == parit.end() ? nullptr : &paikka->second;
}

std::optional<Alkupera> Kirjanpito::alkupera(std::uint32_t lahto, std::uint32_t tulos) const {
  const Pari* pari = etsi_pari(lahto, tulos);
  if (pari == nullptr) return std::nullopt;
  // May be empty even for a joined pair, when no rule was stored in this direction.
  return pari->suunnat[lahto < tulos ? 0 : 1];
}

std::optional<Alkupera> Kirjanpito::hae_alkupera(const std::string& lahto,
                                                 const std::string& tulos) const {
  const auto s = etsi_tunnus(lahto);
  const auto t = etsi_tunnus(tulos);
  if (!s || !t) return std::nullopt;
  return alkupera(*s, *t);
}
