#!/usr/bin/env bash
# The program starts on its menu in a real terminal and Escape ends it with
# the terminal restored.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 3
start "$WORK"
wait_for "KORVALE by VORNEX SOFTWARE"
[[ $(row 1) == "          KORVALE by VORNEX SOFTWARE" ]] || fail "row 1: '$(row 1)'"
[[ $(row 5) == "                         A. PRACTICE AT RANDOM" ]] || fail "row 5"
[[ $(row 22) == "ACTIVE NUMBER OF DEALS/CYCLE (default=10) = 10" ]] || fail "row 22: '$(row 22)'"
[[ $(row 25) == "STRIKE ESC TO EXIT" ]] || fail "row 25: '$(row 25)'"
# The menu is drawn in its colours: the title inverse (blue on white).
tmux -L "$SOCKET" capture-pane -p -e -t e2e | head -1 | grep -q $'\e\\[' \
  || fail "no colours on row 1"

send Escape
wait_for "EXITED 0"
# The shell prints the modes just after the exit line: wait for them.
poll shows "icanon echo" || fail "terminal modes not restored"
echo "1 passed, 0 failed"
