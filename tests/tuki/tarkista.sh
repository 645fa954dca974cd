# The check the shell tests share: sourced, it defines tarkista NAME
# EXPECTED ACTUAL, which counts a mismatch in virheita and shows both sides
# (their first bytes, characters spelled out by od -c, so that a stray
# control byte or a missing line feed is seen).
virheita=0

tarkista() {
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"
    echo "  expected: $(printf '%s' "$2" | head -c 300 | od -c | head -6)"
    echo "  got:      $(printf '%s' "$3" | head -c 300 | od -c | head -6)"
    virheita=$((virheita + 1))
  fi
}
