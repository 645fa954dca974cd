// The bundled database checked against an independent oracle, GNU units.
//
// For every quantity of the database this converts 1 of every unit to the
// base unit and 1 of the base unit to every unit, and then a few hundred
// random values between random pairs of units of that quantity. All requests
// go to the built muunnos in one run, on its standard input, and the same
// conversions go to GNU units in one run (terse mode, "-o %g"). Each answer
// must agree with the oracle's as tasmaavat() decides: the same %g text, or
// a rounding tie in the sixth significant digit, which is checked against
// the oracle's value printed with 17 digits.
//
// Usage: tietokantaoraakkeli MUUNNOS KANTA
// Exit status: 0 when every answer agrees, 1 otherwise, 77 (skipped) when
// GNU units is not installed.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "rules/saantokanta.h"
#include "tests/tietokanta/ryhmat.h"
#include "tests/tietokanta/vertailu.h"
#include "tests/tuki/ohjelma_ajo.h"
#include "tests/tuki/tilapainen_kansio.h"

namespace {

const int OHITETTU = 77;
const int SATUNNAISIA_PAREJA = 300;
const std::string KEHOTE = "muunnos> ";

// How GNU units names one of our units, where the name alone would not do.
struct Vastine {
  const char* nimi;      // our name
  const char* lauseke;   // the GNU units expression
  bool funktio;          // a nonlinear scale written as lauseke(x)
  bool ei_negatiivinen;  // an absolute scale: only values from 0 up
};

// Every other unit has the same name in GNU units; the oracle run fails if
// GNU units reads such a name as something of another dimension, and the
// answers disagree if it reads it as another unit of the same dimension.
const Vastine VASTINEET[] = {
    // GNU units reads "h" as Planck's constant and "yr" as the tropical
    // year; our year is the Julian year.
    {"h", "hour", false, false},
    {"yr", "julianyear", false, false},
    {"decade", "10 julianyear", false, false},
    {"century", "100 julianyear", false, false},
    {"millennium", "1000 julianyear", false, false},
    {"hg", "hectogram", false, false},
    {"st", "stone", false, false},
    {"lbt", "troypound", false, false},
    {"acreft", "acrefoot", false, false},
    {"impgal", "brgallon", false, false},
    {"impqt", "brquart", false, false},
    {"imppt", "brpint", false, false},
    {"impgill", "brgill", false, false},
    {"impfloz", "brfloz", false, false},
    {"mps", "m/s", false, false},
    {"kmh", "km/hr", false, false},
    {"kms", "km/s", false, false},
    {"ftps", "ft/s", false, false},
    {"kn", "knot", false, false},
    {"mps2", "m/s^2", false, false},
    {"ftps2", "ft/s^2", false, false},
    {"gn", "gravity", false, false},
    // C, F, K and R are coulomb, farad, kelvin and the gas constant there.
    {"C", "tempC", true, false},
    {"F", "tempF", true, false},
    {"Re", "tempreaumur", true, false},
    {"K", "tempK", true, true},
    {"R", "tempR", true, true},
    {"mK", "mK", false, true},
    {"Btu", "btu", false, false},
    {"MMBtu", "megabtu", false, false},
    {"calIT", "cal_IT", false, false},
    {"kcalIT", "kcal_IT", false, false},
    {"ftlbf", "ft lbf", false, false},
    {"hv", "metrichorsepower", false, false},
    {"Btuh", "btu/hr", false, false},
    {"kcalh", "kcal/hr", false, false},
    {"Torr", "torr", false, false},
    {"mmvp", "mm water", false, false},
    {"cmvp", "cm water", false, false},
    {"psf", "lbf/ft^2", false, false},
    {"gf", "gram force", false, false},
    {"tf", "tonne force", false, false},
    {"ozf", "ounce force", false, false},
    // GNU units counts an rpm as 2 pi radians a minute; ours is a cycle.
    {"rpm", "1/min", false, false},
    // "rad" and "mrad" are doses of radiation there.
    {"rad", "radian", false, false},
    {"mrad", "milliradian", false, false},
    // GNU units has no piiru.
    {"piiru", "circle/6000", false, false},
    {"kml", "km/l", false, false},
    {"impmpg", "mile/brgallon", false, false},
    // The Finnish names, each through the English name or the definition
    // GNU units has for it. GNU units reads "kilo" as the number 1000.
    {"tuuma", "inch", false, false},
    {"jalka", "foot", false, false},
    {"jaardi", "yard", false, false},
    {"maili", "mile", false, false},
    {"meripeninkulma", "nauticalmile", false, false},
    {"mpk", "nauticalmile", false, false},
    {"peninkulma", "10 km", false, false},
    {"hehtaari", "hectare", false, false},
    {"aari", "are", false, false},
    {"litra", "liter", false, false},
    {"desilitra", "deciliter", false, false},
    {"desi", "deciliter", false, false},
    {"tl", "5 ml", false, false},
    {"rkl", "15 ml", false, false},
    {"gramma", "gram", false, false},
    {"kilo", "kg", false, false},
    {"tonni", "tonne", false, false},
    {"sekunti", "second", false, false},
    {"minuutti", "minute", false, false},
    {"tunti", "hour", false, false},
    {"vrk", "day", false, false},
    {"vuorokausi", "day", false, false},
    {"paiva", "day", false, false},
    {"viikko", "week", false, false},
    {"vko", "week", false, false},
    {"vuosi", "julianyear", false, false},
    {"solmu", "knot", false, false},
    {"tavu", "byte", false, false},
    {"bitti", "bit", false, false},
    // The old Swedish measures used in Finland until 1887: GNU units has
    // the length measures (aln, famn, fot) of 1739 but not the weights, so
    // those are checked against their definitions by the naula.
    {"kyynara", "aln", false, false},
    {"syli", "famn", false, false},
    {"virsta", "600 famn", false, false},
    {"kannu", "0.1 fot^3", false, false},
    {"naula", "425.076 g", false, false},
    {"luoti", "425.076 g / 32", false, false},
    {"leiviska", "20 * 425.076 g", false, false},
    // The Finnish names of SI units, their prefixed forms and the like,
    // each through GNU units' English name. joule, pascal, newton, bar,
    // acre, becquerel, curie and sievert are GNU units' names too.
    {"metri", "meter", false, false},
    {"kilometri", "kilometer", false, false},
    {"desimetri", "decimeter", false, false},
    {"senttimetri", "centimeter", false, false},
    {"millimetri", "millimeter", false, false},
    {"mikrometri", "micrometer", false, false},
    {"nanometri", "nanometer", false, false},
    {"valovuosi", "lightyear", false, false},
    {"neliometri", "meter^2", false, false},
    {"neliokilometri", "kilometer^2", false, false},
    {"neliosenttimetri", "centimeter^2", false, false},
    {"neliomillimetri", "millimeter^2", false, false},
    {"neliojalka", "foot^2", false, false},
    {"eekkeri", "acre", false, false},
    {"kuutiometri", "meter^3", false, false},
    {"kuutiodesimetri", "decimeter^3", false, false},
    {"kuutiosenttimetri", "centimeter^3", false, false},
    {"hehtolitra", "hectoliter", false, false},
    {"senttilitra", "centiliter", false, false},
    {"millilitra", "milliliter", false, false},
    {"mikrolitra", "microliter", false, false},
    {"oljytynnyri", "42 gallon", false, false},
    {"kilogramma", "kilogram", false, false},
    {"hehtogramma", "hectogram", false, false},
    {"milligramma", "milligram", false, false},
    {"mikrogramma", "microgram", false, false},
    {"pauna", "pound", false, false},
    {"karaatti", "carat", false, false},
    {"millisekunti", "millisecond", false, false},
    {"mikrosekunti", "microsecond", false, false},
    {"nanosekunti", "nanosecond", false, false},
    {"vuosikymmen", "10 julianyear", false, false},
    {"vuosisata", "100 julianyear", false, false},
    {"vuosituhat", "1000 julianyear", false, false},
    {"celsius", "tempC", true, false},
    {"fahrenheit", "tempF", true, false},
    {"kelvin", "tempK", true, true},
    {"rankine", "tempR", true, true},
    {"kilojoule", "kilojoule", false, false},
    {"megajoule", "megajoule", false, false},
    {"gigajoule", "gigajoule", false, false},
    {"wattitunti", "watt hour", false, false},
    {"kilowattitunti", "kilowatt hour", false, false},
    {"megawattitunti", "megawatt hour", false, false},
    {"gigawattitunti", "gigawatt hour", false, false},
    {"kilokalori", "kilocalorie", false, false},
    {"kalori", "calorie", false, false},
    {"elektronivoltti", "electronvolt", false, false},
    {"watti", "watt", false, false},
    {"hevosvoima", "metrichorsepower", false, false},
    {"milliwatti", "milliwatt", false, false},
    {"kilowatti", "kilowatt", false, false},
    {"megawatti", "megawatt", false, false},
    {"gigawatti", "gigawatt", false, false},
    {"hehtopascal", "hectopascal", false, false},
    {"kilopascal", "kilopascal", false, false},
    {"megapascal", "megapascal", false, false},
    {"baari", "bar", false, false},
    {"millibaari", "millibar", false, false},
    {"elohopeamillimetri", "mmHg", false, false},
    {"kilonewton", "kilonewton", false, false},
    {"kilopondi", "kilogram force", false, false},
    {"hertsi", "hertz", false, false},
    {"kilohertsi", "kilohertz", false, false},
    {"megahertsi", "megahertz", false, false},
    {"gigahertsi", "gigahertz", false, false},
    {"radiaani", "radian", false, false},
    {"gooni", "grade", false, false},
    {"kierros", "revolution", false, false},
    {"kaariminuutti", "arcminute", false, false},
    {"kaarisekunti", "arcsecond", false, false},
    {"kilotavu", "kilobyte", false, false},
    {"megatavu", "megabyte", false, false},
    {"gigatavu", "gigabyte", false, false},
    {"teratavu", "terabyte", false, false},
    {"kibitavu", "kibibyte", false, false},
    {"mebitavu", "mebibyte", false, false},
    {"gibitavu", "gibibyte", false, false},
    {"kilobitti", "kilobit", false, false},
    {"megabitti", "megabit", false, false},
    {"gigabitti", "gigabit", false, false},
    {"millisievert", "millisievert", false, false},
    {"mikrosievert", "microsievert", false, false},
};

// One conversion, as both programs are asked it.
struct Pyynto {
  std::string ryhma;
  std::string arvo;
  std::string lahto;
  std::string tulos;
};

// ---------------------------------------------------------------------------
// The GNU units side

const Vastine* loyda_vastine(const std::string& yksikko) {
  for (const Vastine& v : VASTINEET) {
    if (yksikko == v.nimi) return &v;
  }
  return nullptr;
}

std::string lauseke(const std::string& yksikko) {
  const Vastine* v = loyda_vastine(yksikko);
  return v ? v->lauseke : yksikko;
}

bool onko_funktio(const std::string& yksikko) {
  const Vastine* v = loyda_vastine(yksikko);
  return v && v->funktio;
}

bool onko_ei_negatiivinen(const std::string& yksikko) {
  const Vastine* v = loyda_vastine(yksikko);
  return v && v->ei_negatiivinen;
}

std::string gnu_lahto(const Pyynto& pyynto) {
  if (onko_funktio(pyynto.lahto)) return lauseke(pyynto.lahto) + "(" + pyynto.arvo + ")";
  return pyynto.arvo + " (" + lauseke(pyynto.lahto) + ")";
}

std::string gnu_syote(const std::vector<Pyynto>& pyynnot) {
  std::string syote;
  for (const Pyynto& pyynto : pyynnot) {
    syote += gnu_lahto(pyynto) + "\n" + lauseke(pyynto.tulos) + "\n";
  }
  return syote;
}

// ---------------------------------------------------------------------------
// Requests

// n / 1000 written with three decimals.
std::string tuhannesosina(long n) {
  const long itseisarvo = n < 0 ? -n : n;
  std::string desimaalit = std::to_string(itseisarvo % 1000);
  desimaalit.insert(0, 3 - desimaalit.size(), '0');
  return (n < 0 ? "-" : "") + std::to_string(itseisarvo / 1000) + "." + desimaalit;
}

// A value for a request from lahto: any six-digit value of either sign and
// of any size from 1e-7 to 1e8, or, on a temperature scale, degrees from
// -100 (0 on an absolute scale) to 1000.
std::string satunnainen_arvo(std::mt19937& arpa, const std::string& lahto) {
  if (onko_funktio(lahto) || onko_ei_negatiivinen(lahto)) {
    const long alaraja = onko_ei_negatiivinen(lahto) ? 0 : -100000;
    return tuhannesosina(alaraja + static_cast<long>(arpa() % (1000000 - alaraja)));
  }
  const std::string etumerkki = arpa() % 4 == 0 ? "-" : "";
  const std::string mantissa = std::to_string(1 + arpa() % 999999);
  const int eksponentti = static_cast<int>(arpa() % 10) - 7;
  return etumerkki + mantissa + "e" + std::to_string(eksponentti);
}

void lisaa_perusmuunnokset(const Ryhma& ryhma, const std::vector<std::string>& yksikot,
                           std::vector<Pyynto>& pyynnot) {
  for (const std::string& yksikko : yksikot) {
    if (yksikko == ryhma.perusyksikko) continue;
    pyynnot.push_back({ryhma.nimi, "1", yksikko, ryhma.perusyksikko});
    pyynnot.push_back({ryhma.nimi, "1", ryhma.perusyksikko, yksikko});
  }
}

void lisaa_satunnaiset(const Ryhma& ryhma, const std::vector<std::string>& yksikot,
                       std::mt19937& arpa, std::vector<Pyynto>& pyynnot) {
  for (int i = 0; i < SATUNNAISIA_PAREJA; ++i) {
    const std::string& lahto = yksikot[arpa() % yksikot.size()];
    std::string tulos = lahto;
    while (tulos == lahto) tulos = yksikot[arpa() % yksikot.size()];
    pyynnot.push_back({ryhma.nimi, satunnainen_arvo(arpa, lahto), lahto, tulos});
  }
}

std::vector<Pyynto> muodosta_pyynnot(const std::vector<Ryhma>& ryhmat) {
  std::mt19937 arpa(20240917);
  std::vector<Pyynto> pyynnot;
  for (const Ryhma& ryhma : ryhmat) {
    Saantokanta kanta;
    lataa_ryhma(ryhma, kanta);
    const std::vector<std::string> yksikot = kannan_yksikot(kanta);
    if (yksikot.size() < 2) continue;
    lisaa_perusmuunnokset(ryhma, yksikot, pyynnot);
    lisaa_satunnaiset(ryhma, yksikot, arpa, pyynnot);
  }
  return pyynnot;
}

// ---------------------------------------------------------------------------
// Running the two programs

// True when the program ran and exited with status 0.
bool onnistui(const Ajo& ajo) { return ajo.kaynnistyi && ajo.tila == 0; }

// The answers of muunnos, one per request, empty where it gave none: the
// prompt stands before every answer, and a request that fails adds nothing
// to standard output between two prompts.
std::vector<std::string> omat_vastaukset(const std::string& ohjelma, const std::string& kanta,
                                         const std::vector<Pyynto>& pyynnot,
                                         const TilapainenKansio& kansio) {
  std::string syote;
  for (const Pyynto& p : pyynnot) syote += p.arvo + " " + p.lahto + " " + p.tulos + "\n";
  const Ajo ajo = aja_ohjelma(kansio, {ohjelma, kanta}, syote);
  if (!onnistui(ajo)) std::cerr << "muunnos failed:\n" << ajo.virheet;
  std::vector<std::string> vastaukset;
  const std::string& ulos = ajo.tuloste;
  std::string::size_type kohta = ulos.find(KEHOTE);
  while (kohta != std::string::npos && vastaukset.size() < pyynnot.size()) {
    const auto alku = kohta + KEHOTE.size();
    kohta = ulos.find(KEHOTE, alku);
    std::string vastaus = ulos.substr(alku, kohta == std::string::npos ? kohta : kohta - alku);
    if (!vastaus.empty() && vastaus.back() == '\n') vastaus.pop_back();
    vastaukset.push_back(vastaus);
  }
  vastaukset.resize(pyynnot.size());
  return vastaukset;
}

bool onko_luku(const std::string& teksti) {
  char* loppu = nullptr;
  std::strtod(teksti.c_str(), &loppu);
  return !teksti.empty() && *loppu == '\0';
}

// GNU units run on the requests, in terse mode with the given output format.
Ajo gnu_ajo(const std::vector<Pyynto>& pyynnot, const std::string& muoto,
            const TilapainenKansio& kansio) {
  return aja_ohjelma(kansio,
                     {"env", "LC_ALL=C", "UNITS_ENGLISH=US", "units", "-f", "", "-t", "-o", muoto},
                     gnu_syote(pyynnot));
}

// The answers of GNU units from its run on pyyntoja requests, one line per
// request. False when GNU units did not answer every request with one
// number: then some expression is unknown to it, and its answers after that
// do not line up with the requests.
bool gnu_vastaukset(const Ajo& ajo, std::size_t pyyntoja, std::vector<std::string>& vastaukset) {
  std::istringstream ulos(ajo.tuloste);
  vastaukset.clear();
  std::string rivi;
  while (std::getline(ulos, rivi)) vastaukset.push_back(rivi);
  if (!onnistui(ajo) || vastaukset.size() != pyyntoja) return false;
  for (const std::string& vastaus : vastaukset) {
    if (!onko_luku(vastaus)) return false;
  }
  return ajo.virheet.empty();
}

// ---------------------------------------------------------------------------
// Checks and report

// Names in the table of GNU expressions that the database does not have.
int tarkista_vastineet(const std::vector<Ryhma>& ryhmat) {
  std::map<std::string, bool> kaytossa;
  for (const Ryhma& ryhma : ryhmat) {
    Saantokanta kanta;
    lataa_ryhma(ryhma, kanta);
    for (const std::string& yksikko : kannan_yksikot(kanta)) kaytossa[yksikko] = true;
  }
  int puuttuvat = 0;
  for (const Vastine& v : VASTINEET) {
    if (kaytossa.count(v.nimi) == 0) {
      std::cerr << "GNU units table names " << v.nimi << ", which the database lacks\n";
      ++puuttuvat;
    }
  }
  return puuttuvat;
}

// Runs each base conversion of the requests alone and reports those that GNU
// units cannot answer with a number.
void etsi_tuntemattomat(const std::vector<Pyynto>& pyynnot, const TilapainenKansio& kansio) {
  std::vector<std::string> vastaukset;
  for (const Pyynto& pyynto : pyynnot) {
    if (pyynto.arvo != "1") continue;
    const Ajo ajo = gnu_ajo({pyynto}, "%g", kansio);
    if (gnu_vastaukset(ajo, 1, vastaukset)) continue;
    std::cerr << "GNU units cannot convert " << gnu_lahto(pyynto) << " to " << lauseke(pyynto.tulos)
              << ": " << ajo.tuloste << ajo.virheet;
  }
}

std::string kuvaus(const Pyynto& p) {
  return p.ryhma + ": " + p.arvo + " " + p.lahto + " " + p.tulos;
}

// Indices of the requests whose answers differ as text.
std::vector<std::size_t> eri_tekstit(const std::vector<std::string>& omat,
                                     const std::vector<std::string>& gnu) {
  std::vector<std::size_t> erot;
  for (std::size_t i = 0; i < omat.size(); ++i) {
    if (omat[i] != gnu[i]) erot.push_back(i);
  }
  return erot;
}

// Judges the answers that differ as text against GNU's precise values and
// returns how many of them are not rounding ties.
int tuomitse_erot(const std::vector<Pyynto>& pyynnot, const std::vector<std::string>& omat,
                  const std::vector<std::string>& gnu, const TilapainenKansio& kansio) {
  const std::vector<std::size_t> erot = eri_tekstit(omat, gnu);
  if (erot.empty()) return 0;
  std::vector<Pyynto> eroavat;
  for (const std::size_t i : erot) eroavat.push_back(pyynnot[i]);
  std::vector<std::string> tarkat;
  if (!gnu_vastaukset(gnu_ajo(eroavat, "%.17g", kansio), eroavat.size(), tarkat)) {
    std::cerr << "GNU units gave no precise values for the " << erot.size()
              << " answers that differ\n";
    return static_cast<int>(erot.size());
  }
  int ristiriidat = 0;
  for (std::size_t j = 0; j < erot.size(); ++j) {
    const std::size_t i = erot[j];
    const bool tasapeli = tasmaavat(omat[i], gnu[i], std::strtod(tarkat[j].c_str(), nullptr));
    std::cout << (tasapeli ? "rounding tie: " : "DISAGREE: ") << kuvaus(pyynnot[i])
              << " -> muunnos " << omat[i] << ", GNU units " << gnu[i] << " (" << tarkat[j]
              << ")\n";
    if (!tasapeli) ++ristiriidat;
  }
  return ristiriidat;
}

void raportoi_ryhmittain(const std::vector<Pyynto>& pyynnot) {
  std::map<std::string, int> maarat;
  std::vector<std::string> jarjestys;
  for (const Pyynto& p : pyynnot) {
    if (maarat[p.ryhma]++ == 0) jarjestys.push_back(p.ryhma);
  }
  for (const std::string& ryhma : jarjestys) {
    std::cout << "  " << ryhma << ": " << maarat[ryhma] << " conversions\n";
  }
}

bool onko_gnu_units() { return std::system("command -v units > /dev/null 2>&1") == 0; }

int tarkista(const std::string& ohjelma, const std::string& kanta, const TilapainenKansio& kansio) {
  std::ifstream virta(kanta);
  if (!virta) {
    std::cerr << "cannot read " << kanta << "\n";
    return 1;
  }
  const std::vector<Ryhma> ryhmat = lue_ryhmat(virta);
  if (tarkista_vastineet(ryhmat) != 0) return 1;
  const std::vector<Pyynto> pyynnot = muodosta_pyynnot(ryhmat);
  const std::vector<std::string> omat = omat_vastaukset(ohjelma, kanta, pyynnot, kansio);
  std::vector<std::string> gnu;
  if (!gnu_vastaukset(gnu_ajo(pyynnot, "%g", kansio), pyynnot.size(), gnu)) {
    std::cerr << "GNU units did not answer every request with a number\n";
    etsi_tuntemattomat(pyynnot, kansio);
    return 1;
  }
  const int ristiriidat = tuomitse_erot(pyynnot, omat, gnu, kansio);
  raportoi_ryhmittain(pyynnot);
  std::cout << "agreement with GNU units: " << pyynnot.size() - ristiriidat << " of "
            << pyynnot.size() << " answers\n";
  return ristiriidat == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tietokantaoraakkeli MUUNNOS KANTA\n";
    return 1;
  }
  if (!onko_gnu_units()) {
    std::cout << "GNU units is not installed; skipped\n";
    return OHITETTU;
  }
  const TilapainenKansio kansio("muunnos-oraakkeli");
  if (!kansio.kunnossa()) {
    std::cerr << "cannot make a temporary folder\n";
    return 1;
  }
  return tarkista(argv[1], argv[2], kansio);
}
