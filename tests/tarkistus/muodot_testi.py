#!/usr/bin/env python3
"""The checker's formats as the tools that read them see them.

- The gcc lines, parsed with the regexp of Emacs' compilation mode for GNU
  messages (the `gnu' entry of compilation-error-regexp-alist-alist, written
  here in Python's syntax), give the file, line and column of every finding.
- The JSON report parses with Python's json and says what the gcc lines say;
  the list and route modes' JSON parses too, with the values muunnos answers.
- Every code the manual pages list has an example database and the finding
  line it gets; each is run and must give that line exactly.

Usage: muodot_testi.py CHECKER MANUAL-PAGE-TEMPLATE...
"""

import json
import os
import re
import subprocess
import sys
import tempfile

TARKISTA = sys.argv[1]
SIVUT = sys.argv[2:]
viat = []


def vika(teksti):
    viat.append(teksti)
    print("FAIL: " + teksti, file=sys.stderr)


# Emacs' `gnu' regexp: groups 1 file, 2 line, 3 column, 4 end line, 5 end
# column, 6 warning, 7 info.
EMACS_GNU = re.compile(
    r"^(?:[^\W\d_][-\w.]+: ?|[ \t]+(?:in |from ))?"
    r"([0-9]*[^0-9\n](?:[^\n :]| [^-/\n]|:[^ \n])*?): ?"
    r"([0-9]+)(?:[.:]([0-9]+))?"
    r"(?:-([0-9]+)?(?:\.([0-9]+))?)?:"
    r"(?: *((?:Future|Runtime)?[Ww]arning|W:)"
    r"| *([Ii]nfo(?:\b|rmationa?l?)|I:|instantiated from|[Nn]ote)"
    r"| *[Ee]rror|[0-9]?(?:[^0-9\n]|$)|[0-9][0-9][0-9])")


def aja(kansio, argumentit, odotettu_tila):
    tulos = subprocess.run([TARKISTA] + argumentit, cwd=kansio, capture_output=True)
    if tulos.returncode != odotettu_tila:
        vika("%s: status %d, expected %d; %r" % (argumentit, tulos.returncode, odotettu_tila,
                                                tulos.stderr))
    return tulos.stdout.decode("utf-8", "replace")


# A database with several kinds of finding: a tab before the fault, a
# decimal comma, a doubled "*", a repeated rule, a contradicting group, a
# route out of range, a name with a letter outside a-z, CRLF line ends.
KANTA = (b"cm = 10 * mm\r\n"
         b"\tm = 100 km\r\n"
         b"dm = 0,1 * m\r\n"
         b"m = 100 * * cm\r\n"
         b"km = 1000 * m\r\n"
         b"km = 1000 * m\r\n"
         b"hm = 100 * m\r\n"
         b"km = 20 * hm\r\n"
         b"x = 1e300 * km\r\n"
         b"y = 1e300 * x\r\n"
         b"k\xc3\xa4si = 2 * m\r\n")
# (line, column, code) of each finding the database gets, in file order.
ODOTETUT = [(2, 17, "MT101"), (3, 7, "MT102"), (4, 11, "MT110"), (6, 6, "MT201"),
            (8, 6, "MT204"), (10, 5, "MT205"), (11, 2, "MT106"), (None, None, "MT301")]


def testaa_gcc_ja_json(kansio):
    with open(os.path.join(kansio, "kanta.txt"), "wb") as f:
        f.write(KANTA)
    gcc = aja(kansio, ["--muoto=gcc", "kanta.txt"], 1).splitlines()
    if len(gcc) != len(ODOTETUT):
        vika("gcc: %d lines, expected %d:\n%s" % (len(gcc), len(ODOTETUT), "\n".join(gcc)))
    emacs = []
    for rivi in gcc:
        osuma = EMACS_GNU.match(rivi)
        if osuma:
            emacs.append((int(osuma.group(2)), int(osuma.group(3))))
            if osuma.group(1) != "kanta.txt":
                vika("Emacs reads the file %r from %r" % (osuma.group(1), rivi))
    odotetut_paikat = [(r, s) for r, s, _ in ODOTETUT if r is not None]
    if emacs != odotetut_paikat:
        vika("Emacs reads %s, expected %s" % (emacs, odotetut_paikat))
    koodit = [re.search(r"\[(MT\d{3})\]$", rivi) for rivi in gcc]
    if [k.group(1) if k else None for k in koodit] != [k for _, _, k in ODOTETUT]:
        vika("gcc codes: %s" % gcc)

    raportti = json.loads(aja(kansio, ["--muoto=json", "kanta.txt"], 1))
    havainnot = raportti["comments"]
    saadut = [(h["line"], h["column"], h["code"]) for h in havainnot]
    if saadut != ODOTETUT:
        vika("JSON findings %s, expected %s" % (saadut, ODOTETUT))
    for h in havainnot:
        if h["file"] != "kanta.txt" or h["endLine"] != h["line"]:
            vika("JSON finding %s" % h)
        if h["line"] is not None and h["endColumn"] != h["column"] + 1:
            vika("JSON endColumn of %s" % h)
        taso = {"1": "error", "2": "warning", "3": "info"}[h["code"][2]]
        if h["level"] != taso:
            vika("JSON level of %s" % h)
    # The gcc line's message is the JSON message.
    for rivi, h in zip(gcc, havainnot):
        if h["message"] not in rivi:
            vika("JSON message %r is not in %r" % (h["message"], rivi))
    korjaukset = {h["code"]: h["fix"] for h in havainnot}
    if korjaukset.get("MT102") != "dm = 0.1 * m\r" or korjaukset.get("MT110") != "m = 100 * cm\r":
        vika("JSON fixes %s" % korjaukset)
    yhteenveto = raportti["summary"]
    maarat = {taso: sum(1 for h in havainnot if h["level"] == taso)
              for taso in ("error", "warning", "info")}
    if (yhteenveto["errors"], yhteenveto["warnings"], yhteenveto["notes"]) != (
            maarat["error"], maarat["warning"], maarat["info"]) or yhteenveto["lines"] != 11:
        vika("JSON summary %s" % yhteenveto)


def testaa_luettelo_ja_reitti(kansio):
    with open(os.path.join(kansio, "kanta.txt"), "wb") as f:
        f.write(b"F = 1.8 * C + 32\nK = 1 * C + 273.15\nx = 1e300 * F\ny = 1e300 * x\n")
    luettelo = json.loads(aja(kansio, ["--muoto=json", "kanta.txt", "C"], 0))
    arvot = {m["unit"]: (m["value"], m["answer"]) for m in luettelo["conversions"]}
    if luettelo["unit"] != "C" or luettelo["count"] != 4 or arvot.get("F") != (33.8, "33.8") \
            or arvot.get("y") != (None, "inf"):
        vika("JSON list %s" % luettelo)
    reitti = json.loads(aja(kansio, ["--muoto=json", "kanta.txt", "K", "F"], 0))
    askeleet = [(a["from"], a["to"], a["line"], a["inverse"]) for a in reitti["steps"]]
    if askeleet != [("K", "C", 2, True), ("C", "F", 1, False)] or reitti["answer"] != "-457.87":
        vika("JSON route %s" % reitti)


ESCAPES = [("\\[:a]", "ä"), ("\\[:o]", "ö"), ("\\[:A]", "Ä"), ("\\[:O]", "Ö"), ("\\(aq", "'"),
           ("\\(dq", '"'), ("\\(en", "–"), ("\\[<-]", "←"), ("\\[->]", "→"),
           ("\\[uFEFF]", "\ufeff"), ("\\-", "-"), ("\\e", "\\")]


def tekstiksi(roff):
    for koodi, merkki in ESCAPES:
        roff = roff.replace(koodi, merkki)
    return roff


# Each code's entry: ".B MTnnn", its sentence, then ".EX", the database,
# the finding line, ".EE".
KOODI = re.compile(r"^\.B (MT\d{3})\n(?:(?!\.TP\n).*\n)*?\.EX\n((?:(?!\.EE\n).*\n)*?)\.EE\n",
                   re.M)


def testaa_koodien_esimerkit(kansio, sivu):
    with open(sivu, encoding="utf-8") as f:
        teksti = f.read()
    osumat = KOODI.findall(teksti)
    loydetyt = [k for k, _ in osumat]
    if len(loydetyt) < 17 or len(set(loydetyt)) != len(loydetyt):
        vika("%s lists the codes %s" % (sivu, loydetyt))
    for koodi, esimerkki in osumat:
        rivit = tekstiksi(esimerkki).splitlines()
        kanta, odotettu = rivit[:-1], rivit[-1]
        sisalto = "".join(r + "\n" for r in kanta)
        # Two examples stand for a file saved otherwise than as UTF-8 and
        # LF, as their sentences say.
        if koodi == "MT301":
            tavut = sisalto.replace("\n", "\r\n").encode()
        elif koodi == "MT302":
            tavut = sisalto.encode("latin-1")
        else:
            tavut = sisalto.encode()
        with open(os.path.join(kansio, "kanta.txt"), "wb") as f:
            f.write(tavut)
        tila = 0 if koodi[2] == "3" and koodi != "MT302" else 1
        saatu = aja(kansio, ["--muoto=gcc", "kanta.txt"], tila).splitlines()
        if odotettu not in saatu:
            vika("%s: %s example gives %s, not %r" % (sivu, koodi, saatu, odotettu))


with tempfile.TemporaryDirectory() as kansio:
    testaa_gcc_ja_json(kansio)
    testaa_luettelo_ja_reitti(kansio)
    for sivu in SIVUT:
        testaa_koodien_esimerkit(kansio, sivu)
if viat:
    sys.exit(1)
print("the gcc lines parse as Emacs reads them, the JSON as Python reads it, and every code's "
      "example gives its finding")
