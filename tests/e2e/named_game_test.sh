#!/usr/bin/env bash
# A named game left with Alt+S is found exactly where it stopped after the
# program is started again.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 5
start "$WORK"
wait_for "STRIKE ESC TO EXIT"

# GAME1: 2 deals per cycle, no record of mistakes, from deal 3, not
# continuous.
keys b
wait_for "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="
keys 2 Enter
wait_for "DO YOU WANT TO KEEP A RECORD OF YOUR BIDDING MISTAKES? (Y/N)"
keys n
wait_for "ENTER THE DESIRED STARTING DEAL"
keys 3 Enter
wait_for "DO YOU WANT TO PLAY IN CONTINUOUS MODE? (Y/N)"
keys n
wait_for "INDIVIDUAL FILE \`GAME1' -  2 DEALS/CYCLE:"
screen_text | grep -qF "DEAL #: 3" || fail "the first deal should be deal 3"

# West opens 1 H; North passes and deal 4 comes up; West bids 2 C there,
# then quits in the middle of typing a call on deal 3.
keys F3 Enter
wait_for "DEAL #: 4"
keys 2 c Enter
wait_for "DEAL #: 3"
keys 3
keys M-s
wait_for "KORVALE by VORNEX SOFTWARE"
[[ -f $WORK/GAME1 && -f $WORK/GAME1.FIL && -f $WORK/STARTDL ]] || fail "game files"
keys Escape
wait_for "EXITED 0"
tmux -L "$SOCKET" kill-server

start "$WORK"
wait_for "STRIKE ESC TO EXIT"
keys b
wait_for "INDIVIDUAL FILE \`GAME1' -  2 DEALS/CYCLE:"
screen_text | grep -qF "DEAL #: 3" || fail "resumed on another deal"
screen_text | grep -qF "EAST HAND" || fail "East is to call on deal 3"
[[ $(row 15) == "     1 H    Pass" ]] || fail "the calls of deal 3: '$(row 15)'"
keys Escape
keys M-s
wait_for "KORVALE by VORNEX SOFTWARE"
keys Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
