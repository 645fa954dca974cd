// The paste followed by its marks: which characters go to libedit as text,
// and the mode's sequences on the fake terminal.

#include "paate/liitetila.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/tuki/vale_liitanta.h"

namespace {

// A control sequence after its ESC, or a character, in the order the
// terminal sends them, with whether the character is inserted as text.
struct Askel {
  std::string jakso;  // empty for a character
  wchar_t merkki;
  bool tekstina;
};

TEST(Liite, VainLiitteenOhjausmerkitTekstina) {
  const std::vector<Askel> askeleet = {
      {"", L'\t', false},       // a Tab typed completes
      {"[200~", 0, false},      //
      {"", L'\t', true},        // pasted, it is text
      {"", L'\x1b', true},      // so is an ESC
      {"", L'\x7f', true},      // and a DEL
      {"", L'a', false},        // a letter needs no quoting
      {"", L'\r', false},       // a line end still ends the line
      {"", L'\n', false},       //
      {"[A", 0, false},         // another key's sequence is no mark
      {"", L'\t', true},        // and leaves the paste going on
      {"[201~", 0, false},      //
      {"", L'\t', false},       // after the end, a Tab completes again
      {"[201~", 0, false},      // an end without a start
      {"", L'\x1b', false},     //
  };
  Liite liite;
  for (std::size_t i = 0; i < askeleet.size(); ++i) {
    SCOPED_TRACE(i);
    const Askel& askel = askeleet[i];
    if (askel.jakso.empty()) {
      EXPECT_EQ(liite.lisataan_tekstina(askel.merkki), askel.tekstina);
    } else {
      EXPECT_EQ(liite.ota_merkki(askel.jakso), askel.jakso != "[A");
    }
  }
}

// Off is written once however often it is asked for: the editor turns the
// mode off before the answer, and a signal's handler after it.
TEST(Liitetila, PaalleJaPoisKerran) {
  ValeLiitanta vale;
  liitetila_paalle(vale);
  liitetila_pois();
  liitetila_pois();
  EXPECT_EQ(vale.kirjoitetut(STDOUT_FILENO), "\x1b[?2004h\x1b[?2004l");
}

}  // namespace
