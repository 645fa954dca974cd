// The request's number: a decimal comma, a thousands separator or space, a
// vulgar fraction, a hexadecimal number, a sign apart from its digits.

#include <iterator>

#include "opastus/neuvonta.h"
#include "util/luku.h"
#include "util/teksti.h"

namespace opastus {

namespace {

// Vulgar fractions and the decimals they are; a third has no exact decimal
// and is left out.
struct Murtoluku {
  std::string_view merkki;
  std::string_view desimaalit;
};
constexpr Murtoluku kMurtoluvut[] = {
    {"½", "5"}, {"¼", "25"}, {"¾", "75"}, {"⅛", "125"}, {"⅜", "375"}, {"⅝", "625"}, {"⅞", "875"},
};

// Whether sana is digits in groups of three after the first, split by
// erotin: "1'000", "12_000_000".
bool ryhmitelty(const std::string& sana, char erotin) {
  const std::size_t eka = sana.find(erotin);
  if (eka == std::string::npos || eka == 0 || eka > 3) return false;
  for (std::size_t i = 0; i < sana.size(); ++i) {
    const bool erottimen_paikka = i >= eka && (i - eka) % 4 == 0;
    if (erottimen_paikka ? sana[i] != erotin : !onko_numero(sana[i])) return false;
  }
  return (sana.size() - eka) % 4 == 0;
}

std::string ilman(const std::string& sana, char erotin) {
  std::string tulos;
  for (char c : sana) {
    if (c != erotin) tulos += c;
  }
  return tulos;
}

}  // namespace

Neuvo huono_luku(const std::string& sana) {
  return {"luku '" + sana + "' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3", {}};
}

bool luvun_vihje(const std::string& sana, std::size_t luvun_loppu, Neuvo& neuvo) {
  if (luvun_loppu >= sana.size()) return false;
  const char seuraava = sana[luvun_loppu];
  const bool numero = luvun_loppu + 1 < sana.size() && onko_numero(sana[luvun_loppu + 1]);
  if (seuraava == ',' && numero) {
    neuvo = {std::string(kDesimaalierotinOnPiste) + pilkku_pisteeksi(sana, 0, luvun_loppu), {}};
    return true;
  }
  // "0x10": no number the request reads has its value, so none is offered.
  if ((seuraava == 'x' || seuraava == 'X') && sana.substr(0, luvun_loppu) == "0") {
    neuvo = {"heksadesimaaliluku " + heittomerkeissa(sana) +
                 " ei kelpaa; kirjoita luku kymmenjärjestelmässä",
             {}};
    return true;
  }
  if (onko_numero(seuraava) || std::string_view(".+-*/^").find(seuraava) != std::string::npos) {
    neuvo = huono_luku(sana);
    return true;
  }
  return false;
}

bool tuhannet_neuvo(const Saantokanta& kanta, const std::string& luku, const Sanat& loput,
                    Neuvo& neuvo) {
  if (!vain_numeroita(luku) || luku.size() > 3 || loput.size() < 3) return false;
  std::string yhdessa = luku;
  std::size_t i = 0;
  for (; i < loput.size() && loput[i].size() == 3 && vain_numeroita(loput[i]); ++i) {
    yhdessa += loput[i];
  }
  if (i == 0 || loput.size() - i != 2) return false;
  return neuvo_jos_vastaa(
      kanta, "luvussa ei ole välilyöntejä: ", yhdessa + " " + loput[i] + " " + loput[i + 1], neuvo);
}

std::vector<Lukutulkinta> luvun_tulkinnat(const std::string& sana) {
  for (const char erotin : {'\'', '_'}) {
    if (ryhmitelty(sana, erotin)) {
      return {{ilman(sana, erotin), "luvussa ei ole tuhaterottimia"}};
    }
  }
  // "1,000": a thousands comma in English, a decimal comma in Finnish.
  if (ryhmitelty(sana, ',')) {
    return {{ilman(sana, ','), "pilkku on tuhaterotin"},
            {pilkku_pisteeksi(sana, 0, sana.find(',')), "desimaalierotin on piste"}};
  }
  for (const Murtoluku& m : kMurtoluvut) {
    const std::size_t kohta = sana.find(m.merkki);
    if (kohta == std::string::npos || kohta + m.merkki.size() != sana.size()) continue;
    const std::string kokonaiset = sana.substr(0, kohta);
    if (!kokonaiset.empty() && !vain_numeroita(kokonaiset)) continue;
    return {{(kokonaiset.empty() ? "0" : kokonaiset) + "." + std::string(m.desimaalit),
             "murtoluku desimaalilukuna"}};
  }
  return {};
}

}  // namespace opastus
