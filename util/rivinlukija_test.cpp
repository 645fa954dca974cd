// Rivinlukija against std::getline() on random texts delivered in random
// pieces, and the promise that makes its saved flushes safe: whenever it has
// to wait for input, everything written to the output before has been
// flushed.

#include "util/rivinlukija.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "util/puskurit.h"

namespace {

// Output that counts what has been written and what of it has been flushed.
class Tuloste : public std::streambuf {
 public:
  std::size_t kirjoitettu = 0;
  std::size_t huuhdeltu = 0;

 protected:
  int_type overflow(int_type merkki) override {
    if (!traits_type::eq_int_type(merkki, traits_type::eof())) ++kirjoitettu;
    return traits_type::not_eof(merkki);
  }
  std::streamsize xsputn(const char*, std::streamsize maara) override {
    kirjoitettu += static_cast<std::size_t>(maara);
    return maara;
  }
  int sync() override {
    huuhdeltu = kirjoitettu;
    return 0;
  }
};

// Input that hands out the text in pieces: a piece counts as available only
// after a wait (underflow), which checks that the output was flushed first.
// Optionally the wait after the last piece fails as a read error would. A
// buffer that shows its piece keeps it as its get area, as libstdc++'s file
// buffer does; one that does not gives it out a character at a time through
// underflow() and uflow() and reports nothing available, as libc++'s
// std::cin and a std::cin synchronised with C stdio do.
class Syote : public std::streambuf {
 public:
  Syote(std::vector<std::string> palat, const Tuloste& tuloste, bool virhe_lopussa, bool nayttaa)
      : palat(std::move(palat)), tuloste(tuloste), virhe_lopussa(virhe_lopussa), nayttaa(nayttaa) {}
  bool huuhtomatta_odotettu = false;

 protected:
  std::streamsize showmanyc() override { return 0; }
  int_type underflow() override {
    for (;;) {
      if (nayttaa ? gptr() < egptr() : paikka < nykyinen.size()) {
        return traits_type::to_int_type(nayttaa ? *gptr() : nykyinen[paikka]);
      }
      if (!odota_palaa()) return traits_type::eof();
    }
  }
  int_type uflow() override {
    if (nayttaa) return std::streambuf::uflow();
    const int_type merkki = underflow();
    if (!traits_type::eq_int_type(merkki, traits_type::eof())) ++paikka;
    return merkki;
  }

 private:
  bool odota_palaa() {
    if (tuloste.huuhdeltu != tuloste.kirjoitettu) huuhtomatta_odotettu = true;
    if (seuraava == palat.size()) {
      if (virhe_lopussa) throw std::runtime_error("lukuvirhe");
      return false;
    }
    nykyinen = palat[seuraava++];
    paikka = 0;
    if (nayttaa) {
      char* alku = nykyinen.data();
      setg(alku, alku, alku + nykyinen.size());
    }
    return true;
  }

  std::vector<std::string> palat;
  std::size_t seuraava = 0;
  std::string nykyinen;
  std::size_t paikka = 0;
  const Tuloste& tuloste;
  bool virhe_lopussa;
  bool nayttaa;
};

std::string arvo_teksti(std::mt19937& arpa) {
  static const std::vector<std::string> osat = {"5 km m", "x", "", "\n", "\n", "\r\n", " ", "\t"};
  std::string teksti;
  const int maara = static_cast<int>(arpa() % 12);
  for (int i = 0; i < maara; ++i) teksti += osat[arpa() % osat.size()];
  return teksti;
}

std::vector<std::string> paloittele(const std::string& teksti, std::mt19937& arpa) {
  std::vector<std::string> palat;
  for (std::size_t kohta = 0; kohta < teksti.size();) {
    const std::size_t pituus = std::min<std::size_t>(1 + arpa() % 7, teksti.size() - kohta);
    palat.push_back(teksti.substr(kohta, pituus));
    kohta += pituus;
  }
  return palat;
}

TEST(Rivinlukija, SamatRivitKuinGetline) {
  std::mt19937 arpa(8);
  for (int kierros = 0; kierros < 10000; ++kierros) {
    const bool nayttaa = kierros % 2 == 0;
    const std::string teksti = arvo_teksti(arpa);
    const bool virhe = kierros % 5 < 2;
    std::vector<std::string> odotetut;
    {
      std::istringstream virta(teksti);
      for (std::string rivi; std::getline(virta, rivi);) odotetut.push_back(rivi);
    }
    // After a read error, a last line without its line feed is lost, as it
    // is for getline(), which then reports failure.
    if (virhe && !teksti.empty() && teksti.back() != '\n') odotetut.pop_back();

    Tuloste tulosteen_puskuri;
    std::ostream tuloste(&tulosteen_puskuri);
    Syote syotteen_puskuri(paloittele(teksti, arpa), tulosteen_puskuri, virhe, nayttaa);
    std::istream syote(&syotteen_puskuri);
    Rivinlukija lukija(syote, tuloste);
    std::vector<std::string> saadut;
    std::string rivi = "ennallaan";
    while (true) {
      tuloste << "muunnos> ";
      if (!lukija.lue(rivi)) break;
      saadut.push_back(rivi);
      tuloste << "vastaus\n";
    }
    ASSERT_EQ(saadut, odotetut) << "'" << teksti << "'" << nayttaa;
    ASSERT_FALSE(syotteen_puskuri.huuhtomatta_odotettu) << "'" << teksti << "'" << nayttaa;
    // The failed read leaves the line as it was.
    ASSERT_EQ(rivi, saadut.empty() ? "ennallaan" : saadut.back());
    ASSERT_FALSE(lukija.lue(rivi));
  }
}

// Lines against a bound of 70 bytes with the line feed: a line of 69 bytes
// is whole; one of 70 or more is given as its first 64 bytes, cut, and the
// rest of it is skipped, however it arrives, so that the line after it
// comes whole. Each text in pieces of 1 to 7 bytes and in one piece.
TEST(Rivinlukija, PitkaRiviKatkaistaan) {
  const std::size_t raja = 70;
  const std::string a69(69, 'a');
  const std::string b(500, 'b');
  struct Rivi {
    std::string teksti;
    bool katkaistu;
  };
  struct Tapaus {
    std::string teksti;
    std::vector<Rivi> rivit;
  };
  const Tapaus tapaukset[] = {
      {a69 + "\n1 km m\n", {{a69, false}, {"1 km m", false}}},
      {a69 + "a\n1 km m\n", {{std::string(64, 'a'), true}, {"1 km m", false}}},
      {b + "\n1 km m", {{b.substr(0, 64), true}, {"1 km m", false}}},
      {b, {{b.substr(0, 64), true}}},
      {b + "\n" + b + "\n\n", {{b.substr(0, 64), true}, {b.substr(0, 64), true}, {"", false}}},
      {"x\n" + b + "\n", {{"x", false}, {b.substr(0, 64), true}}},
  };
  std::mt19937 arpa(3);
  for (const Tapaus& t : tapaukset) {
    for (const bool yhtena : {false, true}) {
      for (const bool nayttaa : {false, true}) {
        Tuloste tulosteen_puskuri;
        std::ostream tuloste(&tulosteen_puskuri);
        const std::vector<std::string> palat =
            yhtena ? std::vector<std::string>{t.teksti} : paloittele(t.teksti, arpa);
        Syote syotteen_puskuri(palat, tulosteen_puskuri, false, nayttaa);
        std::istream syote(&syotteen_puskuri);
        Rivinlukija lukija(syote, tuloste, raja);
        std::vector<std::pair<std::string, bool>> saadut;
        for (std::string rivi; lukija.lue(rivi);) saadut.emplace_back(rivi, lukija.katkaistu());
        std::vector<std::pair<std::string, bool>> odotetut;
        for (const Rivi& r : t.rivit) odotetut.emplace_back(r.teksti, r.katkaistu);
        EXPECT_EQ(saadut, odotetut) << t.teksti.size() << " tavua, " << yhtena << nayttaa;
        EXPECT_FALSE(syotteen_puskuri.huuhtomatta_odotettu);
      }
    }
  }
}

void lue_valmis_tarkistaen(std::istream& syote);

// All available input is taken in one go, so a batch costs one wait: from
// a string, and from a pipe through the program's own descriptor buffer.
TEST(Rivinlukija, ValmisSyoteIlmanOdotusta) {
  const std::string teksti = "1 km m\n2 km m\n3 km m";
  for (const bool putkesta : {false, true}) {
    SCOPED_TRACE(putkesta ? "putki" : "merkkijono");
    int putki[2];
    ASSERT_EQ(pipe(putki), 0);
    ASSERT_EQ(write(putki[1], teksti.data(), teksti.size()), static_cast<ssize_t>(teksti.size()));
    close(putki[1]);
    Syotepuskuri kuvaajan(jarjestelman_liitanta(), putki[0]);
    std::istringstream merkkijonon(teksti);
    std::istream putken(&kuvaajan);
    lue_valmis_tarkistaen(putkesta ? putken : merkkijonon);
    close(putki[0]);
  }
}

void lue_valmis_tarkistaen(std::istream& syote) {
  Tuloste tulosteen_puskuri;
  std::ostream tuloste(&tulosteen_puskuri);
  Rivinlukija lukija(syote, tuloste);
  std::string rivi;
  std::vector<std::string> saadut;
  while (lukija.lue(rivi)) {
    saadut.push_back(rivi);
    tuloste << "vastaus\n";
  }
  EXPECT_EQ(saadut, (std::vector<std::string>{"1 km m", "2 km m", "3 km m"}));
  // The output was flushed once: before the wait that found the end of
  // input, with the last line still incomplete, after the second answer.
  EXPECT_EQ(tulosteen_puskuri.huuhdeltu, std::string("vastaus\n").size() * 2);
  EXPECT_EQ(tulosteen_puskuri.kirjoitettu, std::string("vastaus\n").size() * 3);
}

}  // namespace
