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
# A server of its own, without any configuration file.
tmux_() { tmux -u -L "muunnos-ruutu-$$" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$tyo"' EXIT

ruutu() { tmux_ capture-pane -p -t ruutu | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
# Waits until the screen holds the line (a fixed string) at least the given
# number of times (once by default), for 30 seconds. tmux drops the blanks
# at the end of a line.
odota() {
  local i
  for ((i = 0; i < 300; i++)); do
    if [ "$(ruutu | grep -cxF -- "$1")" -ge "${2:-1}" ]; then return 0; fi
    sleep 0.1
  done
  virhe "the screen never showed '$1':
$(ruutu)"
}

# Keys are sent once the editor has the terminal out of its canonical mode:
# keys typed before that would be taken by the terminal's own line editing.
nappaile() {
  local i
  for ((i = 0; i < 300; i++)); do
    if stty -F "$paate" -a | grep -qw -- -icanon; then
      tmux_ send-keys -t ruutu "$@"
      return 0
    fi
    sleep 0.1
  done
  virhe "the editor never took the terminal"
}

tmux_ new-session -d -s ruutu -x 80 -y 24 \
  "'$ohjelma' '$tyo/kanta'; echo \"tila \$?\"; sleep 60"
paate=$(tmux_ display-message -p -t ruutu '#{pane_tty}')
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
muunnos>
tila 0'
saatu=$(ruutu)
[ "$saatu" = "$odotettu" ] || virhe "the screen is
$saatu
and should be
$odotettu"
echo "the screen shows the session as typed"
