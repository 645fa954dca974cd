#include "rules/saantorivi.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <istream>
#include <limits>
#include <streambuf>

#include "util/desimaali.h"
#include "util/luku.h"
#include "util/teksti.h"

namespace {

// peek() gives the next byte as an unsigned value, or EOF, both of which
// isspace() and isalpha() take as they are.
void ohita_valit(std::istream& virta) {
  while (virta && std::isspace(virta.peek())) virta.get();
}

// The read position, asked from the buffer so that the stream's flags are
// neither looked at nor changed: tellg() would set failbit on a stream at
// its end.
std::size_t lukukohta(std::istream& virta) {
  return static_cast<std::size_t>(
      virta.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in));
}

// "virta >> arvo" by the standard's decimal grammar, whatever the library's
// stream reads beyond it (util/desimaali.h): white space skipped, the number
// used up even when it fails, the flags set as the stream sets them.
bool lue_virran_luku(std::istream& virta, std::string_view rivi, double& arvo) {
  if (!virta.good()) {
    virta.setstate(std::ios_base::failbit);
    return false;
  }
  const std::size_t alku = lukukohta(virta);
  std::size_t kaytetty = 0;
  const bool onnistui = lue_luku(rivi.substr(alku), arvo, kaytetty);
  virta.rdbuf()->pubseekoff(static_cast<std::streamoff>(kaytetty), std::ios_base::cur,
                            std::ios_base::in);
  if (alku + kaytetty == rivi.size()) virta.setstate(std::ios_base::eofbit);
  if (!onnistui) virta.setstate(std::ios_base::failbit);
  return onnistui;
}

// A failed number read that consumed nothing found no number at all; one
// that consumed something found a malformed or out-of-range one.
Rivivirhe luvun_virhe(std::istream& virta, std::size_t alku) {
  return lukukohta(virta) == alku ? Rivivirhe::odotettiin_lukua : Rivivirhe::virheellinen_luku;
}

// ohita(rivi, kohta, true), with the case of the database lines first: one
// space, then a byte above the space, which no white space is (where char
// is signed, a byte from 0x80 up takes the loop, which then stops there).
[[gnu::always_inline]] inline std::size_t valien_yli(std::string_view rivi, std::size_t kohta) {
  if (kohta + 1 < rivi.size() && rivi[kohta] == ' ' && rivi[kohta + 1] > ' ') return kohta + 1;
  return ohita(rivi, kohta, true);
}

// Past the white space, the sign merkki and the white space after it from
// kohta: false when the sign is not there. The case of the database lines
// first, one space on either side, in one test of four bytes, which is what
// the two valien_yli() and the test of the sign between them give for it.
[[gnu::always_inline]] inline bool merkin_yli(std::string_view rivi, std::size_t& kohta,
                                              char merkki) {
  if (kohta + 3 < rivi.size() && rivi[kohta] == ' ' && rivi[kohta + 1] == merkki &&
      rivi[kohta + 2] == ' ' && rivi[kohta + 3] > ' ') {
    kohta += 3;
    return true;
  }
  kohta = valien_yli(rivi, kohta);
  if (kohta == rivi.size() || rivi[kohta] != merkki) return false;
  kohta = valien_yli(rivi, kohta + 1);
  return true;
}

// Reads a number at kohta and moves kohta past it. The stream takes more
// forms than desimaalin_pituus(), such as a leading plus, or an "e" without
// digits, which then fails the read: such text ends the number early, and
// the caller finds its next byte unexpected and leaves the line to the
// stream. A number out of range, which the stream treats in ways of its own,
// is left to it too.
bool skannaa_luku(std::string_view rivi, std::size_t& kohta, double& arvo) {
  const std::size_t pituus = lue_desimaali(rivi.substr(kohta), arvo);
  kohta += pituus;
  return pituus > 0;
}

// From the source unit of the factor form on, at i: the unit and the
// optional sign and number.
bool skannaa_lahto(std::string_view rivi, std::size_t i, Saantorivin_osat& osat) {
  const std::size_t n = rivi.size();
  osat.lahtokohta = i;
  i = yksikon_loppu(rivi, osat.lahtokohta);
  if (i == osat.lahtokohta) osat.nimet_yksikoita = false;
  while (i < n && !onko_vali(rivi[i]) && rivi[i] != '+' && rivi[i] != '-') {
    osat.nimet_yksikoita = false;
    ++i;
  }
  osat.lahto = rivi.substr(osat.lahtokohta, i - osat.lahtokohta);
  if (i == n) return true;
  i = valien_yli(rivi, i);
  if (i == n || (rivi[i] != '+' && rivi[i] != '-')) return false;
  const bool miinus = rivi[i] == '-';
  i = valien_yli(rivi, i + 1);
  if (!skannaa_luku(rivi, i, osat.lisays)) return false;
  if (miinus) osat.lisays = -osat.lisays;
  return i == n;
}

}  // namespace

// The steps of jasentele_saantorivi_virrasta() on the bytes: the same tests
// of the same bytes in the same order, taking only paths that succeed.
bool skannaa_saantorivi(std::string_view rivi, Saantorivin_osat& osat) {
  const std::size_t n = rivi.size();
  std::size_t i = yksikon_loppu(rivi, 0);
  osat.nimet_yksikoita = i > 0;
  while (i < n && !onko_vali(rivi[i]) && rivi[i] != '=') {
    osat.nimet_yksikoita = false;
    ++i;
  }
  osat.tulos = rivi.substr(0, i);
  if (!merkin_yli(rivi, i, '=')) return false;
  osat.kerroinkohta = i;
  osat.kerroin = 1;
  osat.lisays = 0;
  if (i < n && onko_kirjain(rivi[i])) {
    // The stream reading takes the alias's source up to a line feed, which
    // a unit name that runs to the end of the line cannot hold.
    if (yksikon_loppu(rivi, i) != n) {
      osat.nimet_yksikoita = false;
      if (rivi.find('\n', i) != std::string_view::npos) return false;
    }
    osat.lahtokohta = i;
    osat.lahto = rivi.substr(i);
    return true;
  }
  if (!skannaa_luku(rivi, i, osat.kerroin)) return false;
  if (!merkin_yli(rivi, i, '*')) return false;
  return skannaa_lahto(rivi, i, osat);
}

namespace {

// The buffer of a stream that reads the bytes of a line where they stand:
// it reads as a string stream over a copy of the line would, without the
// copy, so a line costs no more to read than its own length. Nothing is
// ever written into the bytes; a put-back of the byte just read only moves
// the read position back.
class Rivipuskuri : public std::streambuf {
 public:
  explicit Rivipuskuri(std::string_view rivi) {
    char* alku = const_cast<char*>(rivi.data());
    setg(alku, alku, alku + rivi.size());
  }

 protected:
  pos_type seekoff(off_type siirto, std::ios_base::seekdir suunta,
                   std::ios_base::openmode tila) override {
    const off_type koko = egptr() - eback();
    off_type kohta = suunta == std::ios_base::beg   ? 0
                     : suunta == std::ios_base::cur ? gptr() - eback()
                                                    : koko;
    kohta += siirto;
    if ((tila & std::ios_base::in) == 0 || kohta < 0 || kohta > koko) return off_type(-1);
    setg(eback(), eback() + kohta, egptr());
    return kohta;
  }
  pos_type seekpos(pos_type kohta, std::ios_base::openmode tila) override {
    return seekoff(off_type(kohta), std::ios_base::beg, tila);
  }
};

}  // namespace

// Every part is read with the stream's own extraction, so that numbers are
// read exactly as an input stream reads them; the offsets are only observed
// along the way.
Saantorivi jasentele_saantorivi_virrasta(std::string_view rivi) {
  Saantorivi jasennys;
  Rivipuskuri puskuri(rivi);
  std::istream virta(&puskuri);
  char merkki = '\0';
  auto hylkaa = [&jasennys](Rivivirhe virhe, std::size_t kohta) {
    jasennys.virhe = virhe;
    jasennys.virhekohta = kohta;
    return jasennys;
  };
  // Where the byte in merkki stood, or the end of the line when the read
  // that should have replaced it failed.
  auto merkin_kohta = [&]() { return virta ? lukukohta(virta) - 1 : rivi.size(); };

  // Target unit, then "=".
  // The names are counted as they are read and viewed where they stand.
  std::size_t pituus = 0;
  while (virta.get(merkki) && !onko_vali(merkki) && merkki != '=') ++pituus;
  jasennys.tulos = rivi.substr(0, pituus);
  while (virta && onko_vali(merkki)) virta.get(merkki);
  if (rivi.empty()) return hylkaa(Rivivirhe::tyhja_rivi, 0);
  if (merkki != '=') return hylkaa(Rivivirhe::odotettiin_yhtasuuruusmerkkia, merkin_kohta());
  ohita_valit(virta);

  if (std::isalpha(virta.peek())) {
    // Alias form: the rest of the line is the source unit.
    jasennys.lahtokohta = jasennys.kerroinkohta = lukukohta(virta);
    virta.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    assert(virta.eof());
    // What getline() would have read: the rest of the line, up to a line
    // feed if one broke the precondition.
    const std::size_t loppu = std::min(rivi.find('\n', jasennys.lahtokohta), rivi.size());
    jasennys.lahto = rivi.substr(jasennys.lahtokohta, loppu - jasennys.lahtokohta);
    return jasennys;
  }

  // Factor form: number, "*", source unit, optional sign and number. A
  // failed number read ends the line here: the stream is then failed, so
  // every later read would fail and the line could only be refused.
  jasennys.kerroinkohta = lukukohta(virta);
  if (!lue_virran_luku(virta, rivi, jasennys.kerroin)) {
    return hylkaa(luvun_virhe(virta, jasennys.kerroinkohta), jasennys.kerroinkohta);
  }
  while (virta.get(merkki) && onko_vali(merkki)) {
  }
  if (merkki != '*') return hylkaa(Rivivirhe::odotettiin_kertomerkkia, merkin_kohta());
  ohita_valit(virta);
  jasennys.lahtokohta = lukukohta(virta);
  pituus = 0;
  while (virta.get(merkki) && !onko_vali(merkki) && merkki != '+' && merkki != '-') ++pituus;
  jasennys.lahto = rivi.substr(jasennys.lahtokohta, pituus);
  if (virta.eof()) return jasennys;

  while (onko_vali(merkki) && virta.get(merkki)) {
  }
  if (!virta) {
    // Only white space followed the source unit.
    return hylkaa(Rivivirhe::ylimaaraista_tekstia, jasennys.lahtokohta + jasennys.lahto.size());
  }
  if (merkki != '+' && merkki != '-')
    return hylkaa(Rivivirhe::odotettiin_etumerkkia, merkin_kohta());
  const bool miinus = merkki == '-';
  ohita_valit(virta);
  if (virta.eof()) return hylkaa(Rivivirhe::odotettiin_lukua, rivi.size());
  const std::size_t lisayskohta = lukukohta(virta);
  if (!lue_virran_luku(virta, rivi, jasennys.lisays)) {
    return hylkaa(luvun_virhe(virta, lisayskohta), lisayskohta);
  }
  if (miinus) jasennys.lisays = -jasennys.lisays;
  if (virta.get(merkki)) return hylkaa(Rivivirhe::ylimaaraista_tekstia, merkin_kohta());
  return jasennys;
}
