#!/usr/bin/env bash
# A named game killed with SIGKILL at many points of play always starts
# again with a valid game file and position.
source "$(dirname "$0")/lib.sh" "$@"

DEALS=5
make_library "$WORK" "$DEALS"
RANDOM=7  # the same points every run

check_files() {
  local size
  [[ -f $WORK/GAME1.FIL ]] || return 0
  size=$(stat -c %s "$WORK/GAME1.FIL")
  # Either still new (no marker yet: it is set up again) or whole.
  if ((size == (DEALS + 1) * 6)); then
    [[ $(tail -c 6 "$WORK/GAME1.FIL") == " END  " ]] || fail "marker lost"
  fi
}

# Opens GAME1 from the menu: set up anew when the kill came before its
# game file was whole, resumed otherwise; never damaged.
open_game() {
  local seen
  start "$WORK"
  wait_for "STRIKE ESC TO EXIT"
  send b
  seen=$(wait_for_any "IS DAMAGED" "ACTIVE NUMBER OF DEALS/CYCLE (default=10) =" \
    "INDIVIDUAL FILE \`GAME1'")
  [[ $seen == "IS DAMAGED" ]] && fail "$1: damaged position"
  [[ $seen == ACTIVE* ]] && send 3 Enter n 1 Enter n
  wait_for "INDIVIDUAL FILE \`GAME1'"
}

for round in $(seq 1 12); do
  open_game "round $round"
  # Some calls, a save, a resume, more calls; the kill lands anywhere.
  delay=$((RANDOM % 9 + 1))
  (sleep "0.$delay"; kill -9 "$(korvale_pid)" 2>/dev/null) &
  killer=$!
  for step in 1 2 3 4 5 6; do
    korvale_running || break
    case $((RANDOM % 4)) in
      0) keys F6 Enter ;;
      1) keys F1 Enter ;;
      2) keys M-s b ;;
      3) keys Space Enter ;;
    esac
  done
  wait "$killer" || true
  stop
  check_files
done

# The last start: the game opens on its deal screen.
open_game "at the end"
check_files
echo "1 passed, 0 failed"
