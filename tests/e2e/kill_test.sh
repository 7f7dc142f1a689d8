#!/usr/bin/env bash
# A named game killed with SIGKILL at many points of play always starts
# again with a valid game file and position.
source "$(dirname "$0")/lib.sh" "$@"

DEALS=5
make_library "$WORK" "$DEALS"
RANDOM=7  # the same points every run

pid_of_korvale() { pgrep -f -x "$KORVALE" | head -1; }

check_files() {
  local size
  [[ -f $WORK/GAME1.FIL ]] || return 0
  size=$(stat -c %s "$WORK/GAME1.FIL")
  # Either still new (no marker yet: it is set up again) or whole.
  if ((size == (DEALS + 1) * 6)); then
    [[ $(tail -c 6 "$WORK/GAME1.FIL") == " END  " ]] || fail "marker lost"
  fi
}

for round in $(seq 1 12); do
  start "$WORK"
  wait_for "STRIKE ESC TO EXIT"
  keys b
  sleep 0.3
  if screen_text | grep -qF "DAMAGED"; then fail "round $round: damaged position"; fi
  if screen_text | grep -qF "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="; then
    keys 3 Enter n 1 Enter n
  fi
  wait_for "INDIVIDUAL FILE \`GAME1'"
  # Some calls, a save, a resume, more calls; the kill lands anywhere.
  (sleep "0.$((RANDOM % 9 + 1))"; kill -9 "$(pid_of_korvale)" 2>/dev/null) &
  killer=$!
  for step in 1 2 3 4 5 6; do
    case $((RANDOM % 4)) in
      0) keys F6 Enter ;;
      1) keys F1 Enter ;;
      2) keys M-s b ;;
      3) keys Space Enter ;;
    esac
  done
  wait "$killer" || true
  pkill -9 -f -x "$KORVALE" 2>/dev/null || true
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  check_files
done

# The last start: the game opens on its deal screen.
start "$WORK"
wait_for "STRIKE ESC TO EXIT"
keys b
sleep 0.3
screen_text | grep -qF "DAMAGED" && fail "damaged position at the end"
if screen_text | grep -qF "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="; then
  keys 3 Enter n 1 Enter n
fi
wait_for "INDIVIDUAL FILE \`GAME1'"
check_files
echo "1 passed, 0 failed"
