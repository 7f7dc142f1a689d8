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

# A set-up left with Escape, or killed before it is complete, writes nothing.
start "$WORK"
wait_for "STRIKE ESC TO EXIT"
send c
wait_for "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="
send Escape
wait_for "STRIKE ESC TO EXIT"
send c
wait_for "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="
send 3 Enter n
wait_for "ENTER THE DESIRED STARTING DEAL"
stop
[[ ! -e $WORK/GAME2.FIL && ! -e $WORK/GAME2 ]] || fail "an unfinished set-up wrote GAME2"

# A save that fails (a directory stands where the temporary file goes) is
# killed at its Retry/Leave question, then retried once the way is clear:
# the position is never damaged.
for ending in kill retry; do
  open_game "failed save, $ending"
  rm -rf "$WORK/GAME1.\$\$\$"
  mkdir "$WORK/GAME1.\$\$\$"
  send M-s
  wait_for "POSITION NOT SAVED"
  if [[ $ending == retry ]]; then
    rmdir "$WORK/GAME1.\$\$\$"
    send r
    wait_for "STRIKE ESC TO EXIT"
  fi
  stop
  rm -rf "$WORK/GAME1.\$\$\$"
  check_files
done

# The last start: the game opens on its deal screen.
open_game "at the end"
check_files
echo "1 passed, 0 failed"
