#!/usr/bin/env bash
# Random practice in a real terminal: a one-deal cycle bid from the menu to
# the award panel, then back to the menu.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 3
start "$WORK"
wait_for "STRIKE ESC TO EXIT"

# One deal per cycle, from deal 2 in order.
keys g 1 Enter
keys h 2 Enter
send a
wait_for "INDIVIDUAL RANDOM MODE -  1 DEALS/CYCLE:"
wait_row 3 " VUL:  None                   DEAL #: 2               Bids Made = 0"
wait_for "WEST HAND"
row 25 | grep -qF "F1=C F2=D F3=H F4=S F5=NT F6=Pass" || fail "call keys"

# West opens 1 S with F4; North passes; East raises to 4 S by typing it;
# South, West and North pass.
send F4
wait_row 15 "     1 S"
send Enter
wait_for "EAST HAND"
send 4 s Enter
wait_for "WEST HAND"
send F6 Enter
wait_for "CONTRACT AWARDS"
wait_for "FINAL CONTRACT = 4S W"  # West named spades first
wait_for "CONTRACT AWARD = 10"
screen_text | grep -qF "1 S    Pass    4 S    Pass" || fail "the grid"
screen_text | grep -qF "Pass   Pass" || fail "the closing passes"
wait_for "STRIKE THE SPACE BAR TO CONTINUE  - ESCAPE TO QUIT"

send Escape
wait_for "KORVALE by VORNEX SOFTWARE"
send Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
