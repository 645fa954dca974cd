#!/usr/bin/env bash
# The screen at the prompt for what the line editor adds to libedit, as a
# terminal shows it (tmux capture-pane): Tab in the target position listing
# only the units the source converts to, the hint lines under error lines,
# an arrow key that accepts a Ctrl-R search, a late answer to where the
# cursor is kept out of the line, a wrapped line drawn again
# when the window is narrowed and widened, and a long list shown a screen
# at a time, also after a resize and after a stop and fg at its question.
# Each screen must be exactly the expected one.
#
# Usage: muokkain_testi.sh MUUNNOS
# Exit status: 0 passed, 1 failed, 77 skipped (tmux missing).
set -euo pipefail

ohjelma=$1

# shellcheck source-path=SCRIPTDIR source=../asennus/yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/../asennus/yhteinen.sh"
aloita tmux
# shellcheck source-path=SCRIPTDIR source=tmux_apu.sh
. "$(dirname "${BASH_SOURCE[0]}")/tmux_apu.sh"

printf '%s\n' 'm = 1000 * km' 'm = 0.01 * cm' 'm = 1609.344 * mile' 'm = 0.593802 * kyynara' \
  'kmh = 3.6 * mps' 'mps = 0.44704 * mph' 'kmh = 1.852 * kn' 'F = 1.8 * C + 32' \
  's = 3600 * h' >"$tyo/kanta"

# Completion, hints and the search, in a window tall enough for all of it.
istunto 80 40 "$tyo/kanta"
odota 'muunnos>'
nappaile '5 kmh ' Tab Tab
odota 'kn   mph  mps'
nappaile 'mps' Enter
odota '1.38889'
nappaile '5 x ' Tab Tab
odota 'C        F        cm       h        km       kmh      kn       kyynara  m'
nappaile C-u '5 km c' Tab Enter
odota '500000'
nappaile '1 mile m' Enter
odota '1609.34'
# Each line's error line is written after the editor has given the terminal
# back its line mode, so the next keys wait for the editor's next prompt.
for rivi in '1 kmi m' '5 km kmh' '1,5 km m' '3 kyynärä m' '20 °C F' '100 km/h m/s' \
  '1e999 km m' '5 km'; do
  nappaile "$rivi" Enter
  case $rivi in
    1\ kmi* | *kmh) odota "Virhe: tuntematon muunnos '$rivi'" ;;
    *) odota "Virhe: virheellinen muunnospyyntö '$rivi'" ;;
  esac
done
# The search finds "1 mile m"; Right accepts it and moves, Enter answers.
nappaile C-r mil Right Enter
odota '1609.34' 2
nappaile C-d
odota 'tila 0'
vertaa "kn   mph  mps
muunnos> 5 kmh mps
1.38889
muunnos> 5 x
C        F        cm       h        km       kmh      kn       kyynara  m
mile     mph      mps      s
muunnos> 5 km cm
500000
muunnos> 1 mile m
1609.34
muunnos> 1 kmi m
Virhe: tuntematon muunnos '1 kmi m'
  yksikköä 'kmi' ei ole tietokannassa; lähimmät: km
muunnos> 5 km kmh
Virhe: tuntematon muunnos '5 km kmh'
  mikään sääntö ei yhdistä yksiköitä 'km' ja 'kmh'; km muuntuu esim. yksiköiksi
  m, cm, mile ja kmh yksiköiksi kn, mph, mps
muunnos> 1,5 km m
Virhe: virheellinen muunnospyyntö '1,5 km m'
  desimaalierotin on piste: 1.5
muunnos> 3 kyynärä m
Virhe: virheellinen muunnospyyntö '3 kyynärä m'
  yksikön 'kyynärä' merkki 'ä' ei ole kirjain a–z tai A–Z; kirjoita 'kyynara'
muunnos> 20 °C F
Virhe: virheellinen muunnospyyntö '20 °C F'
  yksikön '°C' merkki '°' ei kuulu nimeen; kirjoita 'C'
muunnos> 100 km/h m/s
Virhe: virheellinen muunnospyyntö '100 km/h m/s'
  yksikön 'km/h' merkki '/' ei kuulu nimeen; kirjoita '100 kmh mps'
muunnos> 1e999 km m
Virhe: virheellinen muunnospyyntö '1e999 km m'
  luku '1e999' ei kelpaa; kirjoita esim. 12, -40, 0.5 tai 1.5e3
muunnos> 5 km
Virhe: virheellinen muunnospyyntö '5 km'
  tulosyksikkö puuttuu; esim. '5 km m'
muunnos> 1 mile m
1609.34
muunnos>
tila 0"

# An answer to where the cursor is that comes after the redraw has stopped
# waiting for it, as over a slow connection, is no text of the line.
istunto 80 24 "$tyo/kanta"
odota 'muunnos>'
nappaile '5 km'
nappaile -l $'\x1b[12;5R'
nappaile ' m' Enter
odota 5000
nappaile C-d
odota 'tila 0'
vertaa "muunnos> 5 km m
5000
muunnos>
tila 0"

# A line wrapped at the prompt on the top row, the window narrowed and then
# widened: narrowed, tmux keeps the cursor's row and pushes the line's first
# row into its history; widened, it takes rows from its history back onto
# the top. Only the line drawn again is on the screen at each width, with
# the rows tmux brought back blank, never the old first row; and the line
# still answers.
pitka=pitkapitkapitkapitkapitkapitkapitkapitkapitkapitkapitkapitkapitkapitka
printf 'm = 1000 * %s\n' "$pitka" >"$tyo/pitka"
istunto 80 24 "$tyo/pitka"
odota 'muunnos>'
nappaile "2 $pitka m"
odota "${pitka:69} m"
mitoita 40 24
# A key typed after a resize is read once the resize has been handled, so
# its echo shows that the redraw is done.
nappaile x
odota "${pitka:69} mx"
vertaa "muunnos> 2 ${pitka:0:29}
${pitka:29:40}
${pitka:69} mx"
nappaile BSpace
odota "${pitka:69} m"
mitoita 60 24
nappaile x
odota "${pitka:49} mx"
vertaa "
muunnos> 2 ${pitka:0:49}
${pitka:49} mx"
mitoita 100 24
nappaile BSpace
odota "muunnos> 2 $pitka m"
vertaa "

muunnos> 2 $pitka m"
nappaile Enter
odota 2000
nappaile C-d
odota 'tila 0'
vertaa "

muunnos> 2 $pitka m
2000
muunnos>
tila 0"

# A line that fits one row with the prompt at 80 columns and at 60 would
# fit one row without it, below an answer: narrowed, tmux keeps the
# cursor's row, so the prompt's row moves up into the answer's, and only a
# redraw that counts the prompt's width goes up to it; one that does not
# leaves the old prompt row standing above the line drawn again.
lyhyt=${pitka:0:50}
printf 'm = 1000 * %s\n' "$lyhyt" >"$tyo/lyhyt"
istunto 80 24 "$tyo/lyhyt"
odota 'muunnos>'
nappaile "1 $lyhyt m" Enter
odota 1000
nappaile "2 $lyhyt m"
odota "muunnos> 2 $lyhyt m"
mitoita 60 24
# The rewrap alone shows the same rows as a right redraw; a key typed after
# the resize is read once the resize has been handled, so its echo shows
# that the redraw is done.
odota "${lyhyt:49} m"
nappaile x
odota "${lyhyt:49} mx"
vertaa_lopusta 3 "1000
muunnos> 2 ${lyhyt:0:49}
${lyhyt:49} mx"
nappaile BSpace
odota "${lyhyt:49} m"
nappaile Enter
odota 2000
nappaile C-d
odota 'tila 0'
vertaa_lopusta 6 "1000
muunnos> 2 ${lyhyt:0:49}
${lyhyt:49} m
2000
muunnos>
tila 0"

# A line of wide characters below an answer, narrowed to a width where one
# of them does not fit at the end of a row: it starts the next row, the
# column left blank, so the prompt is a row higher than the columns alone
# count, and a redraw that climbs only as many rows as the columns make
# leaves the old prompt row standing above the line.
leveat=$(printf '漢%.0s' {1..40})
istunto 80 24 "$tyo/kanta"
odota 'muunnos>'
nappaile '20 C F' Enter
odota 68
nappaile "20 $leveat"
odota "${leveat:34}"
mitoita 31 24
nappaile x
odota "${leveat:39}x"
vertaa "muunnos> 20 ${leveat:0:9}
${leveat:9:15}
${leveat:24:15}
${leveat:39}x"
# The answer above the line went into tmux's history with the rewrap.
nappaile C-u '20 C F' Enter
odota 68
nappaile C-d
odota 'tila 0'
vertaa "muunnos> 20 C F
68
muunnos>
tila 0"

# The cursor not at the end of a wrapped line, the window narrowed: as the
# line grows, tmux puts rows from the top of the screen into its history,
# here the answer above and the line's first rows; where the cursor's row
# goes too (on the line's first row after Home), the cursor stands on the
# top row. Widened again, tmux takes back a row for each row the line
# shrinks, rows after the cursor's as well as before it: blank rows only,
# never the old copy of the line's first rows. Edited there, the line still
# answers.
luku="1.$(printf '0%.0s' {1..140})1"
istunto 100 20 "$tyo/kanta"
odota 'muunnos>'
for siirto in Home Left; do
  nappaile '1 km m' Enter
  odota 1000
  nappaile "$luku km m" "$siirto"
  odota "${luku:91} km m"
  # A digit typed where the cursor is shows that it has got there.
  if [ "$siirto" = Home ]; then
    nappaile 5
    odota "muunnos> 5${luku:0:90}"
  else
    nappaile C-a && nappaile -N 86 Right && nappaile 5
    odota "muunnos> ${luku:0:86}5${luku:86:4}"
  fi
  mitoita 30 20
  nappaile 6
  case $siirto in
    Home) odota "muunnos> 56${luku:0:19}" ;;
    *) odota "${luku:81:5}56${luku:86:23}" ;;
  esac
  mitoita 100 20
  nappaile BSpace BSpace
  odota "muunnos> ${luku:0:91}"
  vertaa "



muunnos> ${luku:0:91}
${luku:91} km m"
  nappaile End Enter
  odota_ruutua "



muunnos> ${luku:0:91}
${luku:91} km m
1000
muunnos>"
  tmux_ send-keys -t "ruutu$istuntoja" C-l
  odota_ruutua 'muunnos>'
done

# Thirty names, one a row: a screen of 23 and the question, Enter one more
# row, a space the rest; then again, and q stops after the first screen.
nimet=()
for eka in a b; do
  for toka in {a..o}; do nimet+=("p$eka${toka}xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"); done
done
for nimi in "${nimet[@]}"; do echo "$nimi = m"; done >"$tyo/lista"
# The names from the first index to the second, one a row.
valilta() { printf '%s\n' "${nimet[@]:$1:$(($2 - $1 + 1))}"; }
kysymys='--Lisää-- (välilyönti, Enter tai q)'
istunto 80 24 "$tyo/lista"
odota 'muunnos>'
nappaile '1 p' Tab Tab
odota "$kysymys"
vertaa "$(valilta 0 22)
$kysymys"
nappaile Enter
odota "${nimet[23]}"
vertaa "$(valilta 1 23)
$kysymys"
nappaile Space
odota 'muunnos> 1 p'
vertaa "$(valilta 7 29)
muunnos> 1 p"
nappaile Tab Tab
odota "$kysymys"
nappaile q
odota_ruutua "$(valilta 0 22)
muunnos> 1 p"

# The bundled database's names, as the list in the source position shows
# them, 80 by 12: the first screen is eleven rows of four. Resized at its
# question to 50 by 10, the question is drawn again, and a space shows the
# names from the first not yet shown on, in nine whole rows of two.
kanta="$(dirname "${BASH_SOURCE[0]}")/../../data/yksikot.txt"
mapfile -t kaikki < <(grep -v -e '^ *//' -e '^ *$' "$kanta" | awk '{print $1; print (NF == 3 ? $3 : $5)}' |
  LC_ALL=C sort -u)
# The names from the first index up to the second, the third a row, in
# columns two wider than the longest name from the first on.
riveittain() {
  local nimi pisin=0 i
  for nimi in "${kaikki[@]:$1}"; do
    if [ "${#nimi}" -gt "$pisin" ]; then pisin=${#nimi}; fi
  done
  for ((i = $1; i < $2; i++)); do
    if (((i - $1 + 1) % $3 == 0)); then
      printf '%s\n' "${kaikki[i]}"
    else
      printf '%-*s' $((pisin + 2)) "${kaikki[i]}"
    fi
  done
}
istunto 80 12 "$kanta"
odota 'muunnos>'
nappaile '1 ' Tab Tab
odota "Näytetäänkö kaikki ${#kaikki[@]} nimeä? (k/e)"
nappaile k
odota "$kysymys"
vertaa "$(riveittain 0 44 4)
$kysymys"
mitoita 50 10
nappaile Space
odota "$(riveittain 60 62 2)"
vertaa "$(riveittain 44 62 2)
$kysymys"
nappaile q
odota_ruutua "$(riveittain 44 62 2)
muunnos> 1"
nappaile C-u C-d
odota 'tila 0'

# Stopped at the question (Ctrl-Z) in a shell with job control and
# continued there (fg): the question is drawn again on the last row, over
# the line libedit draws when it is continued, and q still stops the list.
edellinen=ruutu$istuntoja
istuntoja=$((istuntoja + 1))
tmux_ new-session -d -s "ruutu$istuntoja" -x 80 -y 24 "env PS1='$ ' bash --norc --noprofile -i"
tmux_ kill-session -t "$edellinen"
paate=$(tmux_ display-message -p -t "ruutu$istuntoja" '#{pane_tty}')
odota '$'
nappaile "'$ohjelma' '$tyo/lista'" Enter
odota 'muunnos>'
nappaile '1 p' Tab Tab
odota "$kysymys"
tmux_ send-keys -t "ruutu$istuntoja" C-z
odota '$'
nappaile fg Enter
odota "$kysymys" 2
vertaa_lopusta 1 "$kysymys"
nappaile q
odota 'muunnos> 1 p'
vertaa_lopusta 1 'muunnos> 1 p'
nappaile C-u C-d
odota '$'
echo "completion, hints, the search, a resize, the list and a resize and a stop at it as the screen shows them"
