#!/usr/bin/env bash
# The screen of a session at the prompt, as a terminal shows it: muunnos runs
# in a tmux pane of 80 by 24, keys are sent with send-keys, and the text of
# the screen (capture-pane) must be exactly the expected one. It shows what
# the byte stream does not: the line redrawn after editing, a recalled line,
# the list of a second Tab, and the caret notation of a quoted escape.
#
# Usage: ruutu_testi.sh MUUNNOS
# Exit status: 0 passed, 1 failed, 77 skipped (tmux missing).
set -euo pipefail

ohjelma=$1

# shellcheck source-path=SCRIPTDIR source=../asennus/yhteinen.sh
. "$(dirname "${BASH_SOURCE[0]}")/../asennus/yhteinen.sh"
aloita tmux

printf '%s\n' 'm = 1000 * km' 'cm = 100 * m' 'm = 1609.344 * mile' 'mil = 1000 * in' \
  'm = 0.0254 * in' 'F = 1.8 * C + 32' >"$tyo/kanta"
# shellcheck source-path=SCRIPTDIR source=tmux_apu.sh
. "$(dirname "${BASH_SOURCE[0]}")/tmux_apu.sh"

istunto 80 24 "$tyo/kanta"
odota 'muunnos>'
nappaile '100 C F' Enter
odota '212'
nappaile Up Enter
odota '212' 2
nappaile '10 C F' Left Left Left Left 4 Enter
odota '219.2'
nappaile '1 mi' Tab Tab
odota 'mil   mile'
nappaile 'e m' Enter
odota '1609.34'
nappaile '5k' Tab 'm' Enter
odota '5000'
nappaile '5 x' C-v Escape 'y m m' Enter
odota "Virhe: virheellinen muunnospyyntö '5 x^[y m m'"
nappaile C-d
odota 'tila 0'

odotettu='muunnos> 100 C F
212
muunnos> 100 C F
212
muunnos> 104 C F
219.2
muunnos> 1 mil
mil   mile
muunnos> 1 mile m
1609.34
muunnos> 5km m
5000
muunnos> 5 x^[y m m
Virhe: virheellinen muunnospyyntö '"'"'5 x^[y m m'"'"'
  liikaa sanoja; pyyntö on LUKU YKSIKKÖ TULOSYKSIKKÖ, esim. '"'"'5 km m'"'"'
muunnos>
tila 0'
vertaa "$odotettu"
echo "the screen shows the session as typed"
