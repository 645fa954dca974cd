# shellcheck shell=bash disable=SC2154
# (tyo, from aloita, and ohjelma are set by the script that sources this.)
# The common part of the screen tests, sourced after `aloita tmux`: a tmux
# server of their own without any configuration file, removed on exit, and
# the helpers that start a session, send keys and read the screen.
#
# istunto W H KANTA starts muunnos ($ohjelma) on the database in a pane of W
# by H; when it ends, the pane shows "tila" and its exit status. ruutu prints
# the screen's text without the empty rows at its end; odota waits until the
# screen holds a line (a fixed string) at least the given number of times;
# nappaile sends keys once the editor has the terminal out of its canonical
# mode (keys typed before that would be taken by the terminal's own line
# editing); vertaa compares the screen with the expected text, vertaa_lopusta
# its last rows.

tmux_() { tmux -u -L "muunnos-ruutu-$$" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$tyo"' EXIT

istunto() {
  tmux_ kill-session -t ruutu 2>/dev/null || true
  tmux_ new-session -d -s ruutu -x "$1" -y "$2" \
    "'$ohjelma' '$3'; echo \"tila \$?\"; sleep 60"
  paate=$(tmux_ display-message -p -t ruutu '#{pane_tty}')
}

ruutu() { tmux_ capture-pane -p -t ruutu | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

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
      tmux_ send-keys -t ruutu "$@"
      return 0
    fi
    sleep 0.1
  done
  virhe "the editor never took the terminal"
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
