#!/usr/bin/env bash
# A named game left with Alt+S is found exactly where it stopped after the
# program is started again.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 5
start "$WORK"
wait_for "STRIKE ESC TO EXIT"

# GAME1: 2 deals per cycle, no record of mistakes, from deal 3, not
# continuous.
send b
wait_for "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="
send 2 Enter
wait_for "DO YOU WANT TO KEEP A RECORD OF YOUR BIDDING MISTAKES? (Y/N)"
send n
wait_for "ENTER THE DESIRED STARTING DEAL"
send 3 Enter
wait_for "DO YOU WANT TO PLAY IN CONTINUOUS MODE? (Y/N)"
send n
wait_for "INDIVIDUAL FILE \`GAME1' -  2 DEALS/CYCLE:"
wait_for "DEAL #: 3"  # the first deal

# West opens 1 H; North passes and deal 4 comes up; West bids 2 C there,
# then quits in the middle of typing a call on deal 3.
send F3 Enter
wait_for "DEAL #: 4"
send 2 c Enter
wait_for "DEAL #: 3"
keys 3
send M-s
wait_for "KORVALE by VORNEX SOFTWARE"
[[ -f $WORK/GAME1 && -f $WORK/GAME1.FIL && -f $WORK/STARTDL ]] || fail "game files"
send Escape
wait_for "EXITED 0"
stop

start "$WORK"
wait_for "STRIKE ESC TO EXIT"
send b
wait_for "INDIVIDUAL FILE \`GAME1' -  2 DEALS/CYCLE:"
wait_for "DEAL #: 3"
wait_for "EAST HAND"
wait_row 15 "     1 H    Pass"
keys Escape
send M-s
wait_for "KORVALE by VORNEX SOFTWARE"
send Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
