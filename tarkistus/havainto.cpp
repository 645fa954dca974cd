#include "tarkistus/havainto.h"

#include <charconv>
#include <utility>

#include "tarkistus/json.h"
#include "util/nakyva.h"
#include "util/utf8.h"

namespace {

constexpr std::size_t kSarkainvali = 8;

// GCC's colours: bold, red, magenta, cyan and green, each ended by the
// reset.
const char kLihava[] = "\033[1m";
const char kPunainen[] = "\033[1;31m";
const char kPurppura[] = "\033[1;35m";
const char kSyaani[] = "\033[1;36m";
const char kVihrea[] = "\033[1;32m";
const char kPalauta[] = "\033[0m";

// Each severity's colour, and its word in the JSON report, ShellCheck's,
// which the tools that read its report know; in the order of Vakavuus.
struct Tasomuoto {
  const char* vari;
  const char* json;
};

Tasomuoto tasomuoto(Vakavuus vakavuus) {
  const Tasomuoto muodot[] = {{kPunainen, "error"}, {kPurppura, "warning"}, {kSyaani, "info"}};
  return muodot[static_cast<int>(vakavuus)];
}

// Appends teksti to kohde, between vari and the reset where varit.
void lisaa_varilla(std::string& kohde, bool varit, const char* vari, std::string_view teksti) {
  if (varit) kohde += vari;
  kohde += teksti;
  if (varit) kohde += kPalauta;
}

void lisaa_luku(std::string& kohde, std::size_t luku) {
  char puskuri[24];
  kohde.append(puskuri, std::to_chars(puskuri, puskuri + sizeof puskuri, luku).ptr);
}

// The bytes of the character at byte i of rivi, which the column and the
// caret count as one: a valid UTF-8 character's, or 1 for a byte that starts
// none, a stray continuation byte too.
std::size_t merkin_tavut(std::string_view rivi, std::size_t i) {
  if (static_cast<unsigned char>(rivi[i]) < 0x80) return 1;
  wchar_t merkki = 0;
  return pura_merkki(rivi.substr(i), true, merkki);
}

// "TIEDOSTO:RIVI:SARAKE: virhe: message [MT101]" and a line feed, built in
// one string: a file may have a finding on each of millions of lines.
// tiedosto is the path as it is to be written.
std::string otsikko(const std::string& tiedosto, const Havainto& havainto,
                    const Tulostustapa& tapa) {
  const char* vari = tasomuoto(havainto.vakavuus()).vari;
  const std::string_view laji = vakavuuden_nimi(havainto.vakavuus());
  const std::string naytetty = tapa.paatteelle ? nakyvaksi(havainto.viesti) : std::string();
  const std::string& viesti = tapa.paatteelle ? naytetty : havainto.viesti;
  std::string teksti;
  // Room for the line and the caret of the text form too.
  teksti.reserve(tiedosto.size() + viesti.size() + 2 * havainto.rivi.size() + 96);
  if (tapa.varit) teksti += kLihava;
  teksti += tiedosto;
  teksti += ':';
  if (havainto.rivinumero != 0) {
    lisaa_luku(teksti, havainto.rivinumero);
    teksti += ':';
    lisaa_luku(teksti, sarake(havainto.rivi, havainto.kohta));
    teksti += ':';
  }
  if (tapa.varit) teksti += kPalauta;
  teksti += ' ';
  if (tapa.varit) teksti += vari;
  teksti += laji;
  teksti += ':';
  if (tapa.varit) teksti += kPalauta;
  teksti += ' ';
  teksti += viesti;
  teksti += ' ';
  if (tapa.varit) teksti += vari;
  teksti += '[';
  teksti += tunnus(havainto.koodi);
  teksti += ']';
  if (tapa.varit) teksti += kPalauta;
  teksti += '\n';
  return teksti;
}

// Appends the line and the caret under it, indented. On a terminal the
// line, and the message, which may quote a part of it, are in caret
// notation, and the caret moves with the characters before it.
void lisaa_rivi_ja_osoitin(std::string& teksti, const Havainto& havainto,
                           const Tulostustapa& tapa) {
  const std::string naytetty = tapa.paatteelle ? nakyvaksi(havainto.rivi) : std::string();
  const std::string& rivi = tapa.paatteelle ? naytetty : havainto.rivi;
  const std::size_t kohta =
      tapa.paatteelle ? nakyvaksi(std::string_view(havainto.rivi).substr(0, havainto.kohta)).size()
                      : havainto.kohta;
  teksti += "  ";
  teksti += rivi;
  teksti += "\n  ";
  lisaa_varilla(teksti, tapa.varit, kVihrea, osoitinrivi(rivi, kohta));
  teksti += '\n';
}

std::string jsonina(const std::string& tiedosto, const Havainto& havainto) {
  Json olio;
  olio["file"] = tiedosto;
  // A finding about the whole file has no place in it.
  const bool paikka = havainto.rivinumero != 0;
  const std::size_t s = paikka ? sarake(havainto.rivi, havainto.kohta) : 0;
  olio["line"] = paikka ? Json(havainto.rivinumero) : nullptr;
  olio["endLine"] = olio["line"];
  olio["column"] = paikka ? Json(s) : nullptr;
  olio["endColumn"] = paikka ? Json(s + 1) : nullptr;
  olio["level"] = tasomuoto(havainto.vakavuus()).json;
  olio["code"] = tunnus(havainto.koodi);
  olio["message"] = havainto.viesti;
  olio["fix"] = havainto.korjaus ? Json(*havainto.korjaus) : nullptr;
  return json_tekstina(olio);
}

}  // namespace

std::size_t sarake(std::string_view rivi, std::size_t kohta) {
  std::size_t tulos = 1;
  for (std::size_t i = 0; i < kohta && i < rivi.size(); i += merkin_tavut(rivi, i)) {
    tulos =
        rivi[i] == '\t' ? (tulos - 1) / kSarkainvali * kSarkainvali + kSarkainvali + 1 : tulos + 1;
  }
  return tulos;
}

std::string osoitinrivi(const std::string& rivi, std::size_t kohta) {
  std::string osoitin;
  for (std::size_t i = 0; i < kohta && i < rivi.size(); i += merkin_tavut(rivi, i)) {
    osoitin += rivi[i] == '\t' ? '\t' : ' ';
  }
  // A caret past the end of the line stands right after its last byte.
  return osoitin + '^';
}

Havaintomuotoilija::Havaintomuotoilija(std::string tiedosto, const Tulostustapa& tapa)
    : tiedosto(std::move(tiedosto)),
      naytetty(tapa.paatteelle ? nakyvaksi(this->tiedosto) : this->tiedosto),
      tapa(tapa) {}

std::string Havaintomuotoilija::muotoile(const Havainto& havainto) const {
  switch (tapa.muoto) {
    case Muoto::teksti:
      break;
    case Muoto::gcc:
      return otsikko(naytetty, havainto, tapa);
    case Muoto::json:
      return jsonina(tiedosto, havainto);
  }
  std::string teksti = otsikko(naytetty, havainto, tapa);
  if (havainto.rivinumero != 0) lisaa_rivi_ja_osoitin(teksti, havainto, tapa);
  return teksti;
}
