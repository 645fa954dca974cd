#include "opastus/voikko.h"

#include <algorithm>

#include "util/jarjestelma.h"
#include "util/liitanta.h"

namespace {

// The few functions of libvoikko's C interface (libvoikko/voikko.h) that
// are called, declared here so that the build needs no development package.
struct VoikkoHandle;
struct voikko_mor_analysis;
struct Voikko {
  VoikkoHandle* (*voikkoInit)(const char** virhe, const char* kieli, const char* polku);
  voikko_mor_analysis** (*voikkoAnalyzeWordCstr)(VoikkoHandle* kahva, const char* sana);
  // The value is the caller's, given back by the function after it.
  char* (*voikko_mor_analysis_value_cstr)(const voikko_mor_analysis* analyysi, const char* avain);
  void (*voikko_free_mor_analysis_value_cstr)(char* arvo);
  void (*voikko_free_mor_analysis)(voikko_mor_analysis** analyysit);
  void (*voikkoTerminate)(VoikkoHandle* kahva);
  VoikkoHandle* kahva = nullptr;
  // The handle is given back when the program ends, so that a leak check
  // sees nothing left of it.
  ~Voikko() {
    if (kahva != nullptr) voikkoTerminate(kahva);
  }
};

Liitanta* kirjastojen_liitanta = nullptr;

template <typename Funktio>
bool hae(Liitanta& liitanta, void* kirjasto, const char* nimi, Funktio& funktio) {
  funktio = reinterpret_cast<Funktio>(liitanta.hae_funktio(kirjasto, nimi));
  return funktio != nullptr;
}

// The library with its Finnish dictionary, opened once; null where either
// is missing, or where no seam has been given to open it through. The
// handle lives until the program ends.
const Voikko* voikko() {
  static const Voikko* const avattu = []() -> const Voikko* {
    if (kirjastojen_liitanta == nullptr) return nullptr;
    Liitanta& liitanta = *kirjastojen_liitanta;
    void* kirjasto = liitanta.avaa_kirjasto(jarjestelma::voikon_nimi());
    if (kirjasto == nullptr) return nullptr;
    static Voikko funktiot;
    if (!hae(liitanta, kirjasto, "voikkoInit", funktiot.voikkoInit) ||
        !hae(liitanta, kirjasto, "voikkoAnalyzeWordCstr", funktiot.voikkoAnalyzeWordCstr) ||
        !hae(liitanta, kirjasto, "voikko_mor_analysis_value_cstr",
             funktiot.voikko_mor_analysis_value_cstr) ||
        !hae(liitanta, kirjasto, "voikko_free_mor_analysis_value_cstr",
             funktiot.voikko_free_mor_analysis_value_cstr) ||
        !hae(liitanta, kirjasto, "voikko_free_mor_analysis", funktiot.voikko_free_mor_analysis) ||
        !hae(liitanta, kirjasto, "voikkoTerminate", funktiot.voikkoTerminate)) {
      return nullptr;
    }
    const char* virhe = nullptr;
    funktiot.kahva = funktiot.voikkoInit(&virhe, "fi", nullptr);
    return funktiot.kahva == nullptr ? nullptr : &funktiot;
  }();
  return avattu;
}

// A word Voikko may be asked about: letters, UTF-8 ones too, and a hyphen;
// a digit, a blank or a sign is never part of a Finnish word form.
bool kysyttava(std::string_view sana) {
  if (sana.empty() || sana.size() > 64) return false;
  return std::all_of(sana.begin(), sana.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
  });
}

}  // namespace

void aseta_voikon_liitanta(Liitanta& liitanta) { kirjastojen_liitanta = &liitanta; }

bool voikko_kaytettavissa() { return voikko() != nullptr; }

std::vector<std::string> voikon_perusmuodot(std::string_view sana) {
  std::vector<std::string> muodot;
  const Voikko* v = kysyttava(sana) ? voikko() : nullptr;
  if (v == nullptr) return muodot;
  const std::string kysytty(sana);
  voikko_mor_analysis** analyysit = v->voikkoAnalyzeWordCstr(v->kahva, kysytty.c_str());
  if (analyysit == nullptr) return muodot;
  for (voikko_mor_analysis** a = analyysit; *a != nullptr; ++a) {
    char* muoto = v->voikko_mor_analysis_value_cstr(*a, "BASEFORM");
    if (muoto == nullptr) continue;
    const std::string perusmuoto(muoto);
    v->voikko_free_mor_analysis_value_cstr(muoto);
    if (perusmuoto == kysytty) continue;
    if (std::find(muodot.begin(), muodot.end(), perusmuoto) == muodot.end()) {
      muodot.push_back(perusmuoto);
    }
  }
  v->voikko_free_mor_analysis(analyysit);
  return muodot;
}
