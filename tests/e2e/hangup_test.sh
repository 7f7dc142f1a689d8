#!/usr/bin/env bash
# A closed terminal (SIGHUP) in the middle of an auction of a named game
# saves the game as Alt+S would: after a restart the auction is in place.
# A polite kill (SIGTERM) does the same and gives the terminal back.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 5
start "$WORK"
wait_for "STRIKE ESC TO EXIT"
# GAME1: 2 deals per cycle, no record of mistakes, from deal 1, not
# continuous.
send b
wait_for "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="
send 2 Enter n
wait_for "ENTER THE DESIRED STARTING DEAL"
send Enter n
wait_for "INDIVIDUAL FILE \`GAME1' -  2 DEALS/CYCLE:"
# Deal 1: West opens 1 H, North passes; deal 2: West and North pass; back on
# deal 1 East is to call.
send F3 Enter
wait_for "DEAL #: 2"
send F6 Enter
wait_for "DEAL #: 1"
wait_for "EAST HAND"
wait_row 15 "     1 H    Pass"
[[ -f $WORK/GAME1 ]] && fail "a position was saved before the hang-up"

# The window closes: the terminal hangs up under the program.
tmux -L "$SOCKET" kill-server
poll korvale_gone || fail "the program did not end when its terminal closed"
[[ -f $WORK/GAME1 ]] || fail "no position saved on SIGHUP"
start "$WORK"
wait_for "STRIKE ESC TO EXIT"
send b
wait_for "INDIVIDUAL FILE \`GAME1' -  2 DEALS/CYCLE:"
wait_for "DEAL #: 1"
wait_for "EAST HAND"
wait_row 15 "     1 H    Pass"

# East bids 2 H on deal 1 and deal 2 comes up; then a polite kill.
send 2 h Enter
wait_for "DEAL #: 2"
wait_for "EAST HAND"
kill -TERM "$(korvale_pid)"
wait_for "EXITED 143"
wait_for "icanon echo"  # the terminal modes restored
stop
start "$WORK"
wait_for "STRIKE ESC TO EXIT"
send b
wait_for "DEAL #: 2"
wait_for "EAST HAND"
wait_row 15 "     Pass   Pass"
send M-s
wait_for "KORVALE by VORNEX SOFTWARE"
send Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
