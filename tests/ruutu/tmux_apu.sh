# shellcheck shell=bash disable=SC2154
# (tyo, from aloita, and ohjelma are set by the script that sources this.)
# The common part of the screen tests, sourced after `aloita tmux`: a tmux
# server of their own without any configuration file, removed on exit, and
# the helpers that start a session, send keys and read the screen.
#
# istunto W H KANTA starts muunnos ($ohjelma) on the database in a pane of W
# by H, in a new session that takes the place of the one before; when the
# program ends, the pane shows "tila" and its exit status and stays until
# the server goes. ruutu prints the screen's text without the empty rows at
# its end; odota waits until the screen holds a line (a fixed string) at
# least the given number of times; odota_ruutua until the screen is the
# given text; nappaile sends keys once the editor has the terminal out of
# its canonical mode (keys typed before that would be taken by the
# terminal's own line editing); mitoita W H resizes the window and waits
# until the terminal has the new size, which is when the program is sent
# its SIGWINCH (tmux puts that off for a moment after a resize just before,
# and keys sent sooner would reach the program first, which draws them at
# the old width until the signal comes); vertaa compares the screen with the
# expected text, vertaa_lopusta its last rows. The waits look at the screen
# every tenth of a second, for 30 seconds at most.
#
# The server is this script's own, on a socket in the work folder, so no
# other server or session is ever touched; it is killed on exit, before the
# folder goes.

tmux_() { tmux -u -S "$tyo/tmux" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$tyo"' EXIT

istuntoja=0
istunto() {
  local edellinen=ruutu$istuntoja
  istuntoja=$((istuntoja + 1))
  # The new session starts before the old one is killed, so the server
  # never runs out of sessions and exits under the next command.
  tmux_ new-session -d -s "ruutu$istuntoja" -x "$1" -y "$2" \
    "'$ohjelma' '$3'; echo \"tila \$?\"; exec tail -f /dev/null"
  if [ "$istuntoja" -gt 1 ]; then tmux_ kill-session -t "$edellinen"; fi
  paate=$(tmux_ display-message -p -t "ruutu$istuntoja" '#{pane_tty}')
}

ruutu() { tmux_ capture-pane -p -t "ruutu$istuntoja" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

# tmux drops the blanks at the end of a line.
odota() {
  local i
  for ((i = 0; i < 300; i++)); do
    if [ "$(ruutu | grep -cxF -- "$1")" -ge "${2:-1}" ]; then return 0; fi
    sleep 0.1
  done
  virhe "the screen never showed '$1':
$(ruutu)"
}

nappaile() {
  local i
  for ((i = 0; i < 300; i++)); do
    if stty -F "$paate" -a | grep -qw -- -icanon; then
      tmux_ send-keys -t "ruutu$istuntoja" "$@"
      return 0
    fi
    sleep 0.1
  done
  virhe "the editor never took the terminal"
}

mitoita() {
  tmux_ resize-window -t "ruutu$istuntoja" -x "$1" -y "$2"
  local i
  for ((i = 0; i < 300; i++)); do
    if [ "$(stty -F "$paate" size)" = "$2 $1" ]; then return 0; fi
    sleep 0.1
  done
  virhe "the terminal never took the size $1 by $2"
}

odota_ruutua() {
  local i
  for ((i = 0; i < 300; i++)); do
    if [ "$(ruutu)" = "$1" ]; then return 0; fi
    sleep 0.1
  done
  vertaa "$1"
}

vertaa() { vertaa_ruutu "$(ruutu)" "$1"; }

# The last N rows of the screen.
vertaa_lopusta() { vertaa_ruutu "$(ruutu | tail -n "$1")" "$2"; }

vertaa_ruutu() {
  local saatu=$1
  shift
  [ "$saatu" = "$1" ] || virhe "the screen is
$saatu
and should be
$1"
}
