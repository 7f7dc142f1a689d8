#!/usr/bin/env bash
# Option F in a real terminal: the help menu, a topic's pages with the space
# bar, PgDn and PgUp, the catalogue's sub-menu, and Escape back to the main
# menu, on the shipped help file.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 3
cp "$SOURCE_DIR/data/VOVOZOZI.LST" "$WORK/"
start "$WORK"
wait_for "KORVALE by VORNEX SOFTWARE"

send F
wait_row 1 "                              HELP MENU FOR KORVALE"
[[ $(row 5) == " A. OPERATING SYSTEM INSTALLATION ON THE PROGRAM DISKETTE" ]] || fail "row 5"
[[ $(row 16) == " I. REMOTE TERMINAL PLAY" ]] || fail "row 16"
[[ $(row 18) == "STRIKE  \`J'  FOR A DESCRIPTION OF OTHER  VORNEX SOFTWARE  PRODUCTS" ]] \
  || fail "row 18: '$(row 18)'"
wait_row 25 "STRIKE ESC TO EXIT"

# Topic E has two pages: the space bar turns to the second, PgUp goes back
# to the first, PgDn on the last page runs on into topic F.
send e
wait_row 1 "                        SOME MAIN MENU ITEM DESCRIPTIONS"
[[ $(row 3) == " A. PRACTICE AT RANDOM" ]] || fail "E, row 3: '$(row 3)'"
wait_row 25 " STRIKE THE  SPACE BAR  or  PgUp  or  PgDn  TO CONTINUE"
# The heading is shown inverse (blue on white).
tmux -L "$SOCKET" capture-pane -p -e -t e2e | head -1 | grep -q $'\e\\[' \
  || fail "no colours on the heading"
send Space
wait_for "G. CHANGE THE NUMBER OF DEALS/CYCLE"
[[ $(row 1) == " SOME MAIN MENU ITEM DESCRIPTIONS" ]] || fail "continuation heading: '$(row 1)'"
send PPage
wait_for "A. PRACTICE AT RANDOM"
send NPage
wait_for "G. CHANGE THE NUMBER OF DEALS/CYCLE"
send NPage
wait_row 1 "                             BID SELECTION AND ENTRY"
send Space Space
wait_row 1 "                              HELP MENU FOR KORVALE"

# The catalogue: its sub-menu, an entry, and the space bar back to it; only
# Escape at the sub-menu leaves it.
send j
wait_row 1 "                          OTHER VORNEX SOFTWARE PRODUCTS"
wait_row 25 "STRIKE ESC TO EXIT"
send 6
wait_row 1 "                                     LICENCE"
wait_row 25 " STRIKE THE  SPACE BAR  TO CONTINUE"
send Space
wait_row 1 "                          OTHER VORNEX SOFTWARE PRODUCTS"
send Escape
wait_row 1 "                              HELP MENU FOR KORVALE"
send Escape
wait_for "KORVALE by VORNEX SOFTWARE"

send Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
