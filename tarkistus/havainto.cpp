#include "tarkistus/havainto.h"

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

std::string varilla(bool varit, const char* vari, const std::string& teksti) {
  return varit ? vari + teksti + kPalauta : teksti;
}

std::string sijainti(const std::string& tiedosto, const Havainto& havainto) {
  if (havainto.rivinumero == 0) return tiedosto + ":";
  return tiedosto + ":" + std::to_string(havainto.rivinumero) + ":" +
         std::to_string(sarake(havainto.rivi, havainto.kohta)) + ":";
}

// "TIEDOSTO:RIVI:SARAKE: virhe: message [MT101]" and a line feed.
std::string otsikko(const std::string& tiedosto, const Havainto& havainto,
                    const Tulostustapa& tapa) {
  const char* vari = tasomuoto(havainto.vakavuus()).vari;
  const std::string polku = tapa.paatteelle ? nakyvaksi(tiedosto) : tiedosto;
  return varilla(tapa.varit, kLihava, sijainti(polku, havainto)) + " " +
         varilla(tapa.varit, vari, std::string(vakavuuden_nimi(havainto.vakavuus())) + ":") + " " +
         (tapa.paatteelle ? nakyvaksi(havainto.viesti) : havainto.viesti) + " " +
         varilla(tapa.varit, vari, "[" + tunnus(havainto.koodi) + "]") + "\n";
}

// The line and the caret under it, indented. On a terminal the line, and
// the message, which may quote a part of it, are in caret notation, and the
// caret moves with the characters before it.
std::string rivi_ja_osoitin(const Havainto& havainto, const Tulostustapa& tapa) {
  const std::string rivi = tapa.paatteelle ? nakyvaksi(havainto.rivi) : havainto.rivi;
  const std::size_t kohta =
      tapa.paatteelle ? nakyvaksi(std::string_view(havainto.rivi).substr(0, havainto.kohta)).size()
                      : havainto.kohta;
  return "  " + rivi + "\n  " + varilla(tapa.varit, kVihrea, osoitinrivi(rivi, kohta)) + "\n";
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
  std::size_t i = 0;
  while (i < kohta && i < rivi.size()) {
    wchar_t merkki = 0;
    const std::size_t pituus = pura_merkki(rivi.substr(i), true, merkki);
    tulos =
        rivi[i] == '\t' ? (tulos - 1) / kSarkainvali * kSarkainvali + kSarkainvali + 1 : tulos + 1;
    i += pituus;
  }
  return tulos;
}

std::string osoitinrivi(const std::string& rivi, std::size_t kohta) {
  std::string osoitin;
  for (std::size_t i = 0; i < kohta && i < rivi.size(); ++i) {
    if (rivi[i] == '\t') {
      osoitin += '\t';
    } else if (!onko_jatkotavu(rivi[i])) {
      osoitin += ' ';
    }
  }
  // A caret past the end of the line stands right after its last byte.
  return osoitin + '^';
}

std::string muotoile_havainto(const std::string& tiedosto, const Havainto& havainto,
                              const Tulostustapa& tapa) {
  switch (tapa.muoto) {
    case Muoto::teksti:
      break;
    case Muoto::gcc:
      return otsikko(tiedosto, havainto, tapa);
    case Muoto::json:
      return jsonina(tiedosto, havainto);
  }
  std::string teksti = otsikko(tiedosto, havainto, tapa);
  if (havainto.rivinumero != 0) teksti += rivi_ja_osoitin(havainto, tapa);
  return teksti;
}
