#!/usr/bin/env bash
# Option I on a game file the program wrote itself: one deal of GAME1 bid
# to 4 S, then report 1 on the screen and the printer, the performance
# screen, and the printed text in PRINTER.TXT.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 3
start "$WORK"
wait_for "STRIKE ESC TO EXIT"

# GAME1: 1 deal per cycle, no record of mistakes, from deal 1, not
# continuous. West 1 S, East 4 S, all pass: 10 points.
keys b
wait_for "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="
keys 1 Enter
wait_for "DO YOU WANT TO KEEP A RECORD OF YOUR BIDDING MISTAKES? (Y/N)"
keys n
wait_for "ENTER THE DESIRED STARTING DEAL"
keys 1 Enter
wait_for "DO YOU WANT TO PLAY IN CONTINUOUS MODE? (Y/N)"
keys n
wait_for "WEST HAND"
keys F4 Enter
wait_for "EAST HAND"
keys 4 s Enter
wait_for "WEST HAND"
keys F6 Enter
wait_for "CONTRACT AWARD = 10"
keys Space
wait_for "QUITTING AT THIS POINT WILL PERMIT CHANGING THE NUMBER OF DEALS/CYCLE"
keys Escape
wait_for "I. DISPLAY/PRINT A SUMMARY OF RESULTS"

# A name without a game file is refused and leaves no file behind.
keys i
wait_for "TYPE NAME OF FILE(s) TO BE SUMMARIZED:"
screen_text | grep -qF "GAME1   .FIL" || fail "the saved-game list"
keys N O P E Enter
wait_for "FILE NOPE.FIL DOES NOT CONTAIN ANY RECORDS"
[[ ! -e $WORK/NOPE.FIL ]] || fail "checking a name created NOPE.FIL"
keys G A M E 1 Enter
wait_for "ANALYSIS WILL BE FOR FILE(s): GAME1"
keys Enter
wait_for "DO YOU WANT TO PRINT THE SUMMARY? (Y/N)"
keys y
wait_for "IS THE PRINTER TURNED ON?"
wait_for "3.  PERFORMANCE VS EXPERTS"
keys 1
wait_for "SUMMARY OF RESULTS FOR FILE GAME1.FIL:"
row 5 | grep -qE '^ {12}1 {10}4S W {11}10 {22}100\.00 *$' \
  || fail "the listing line: '$(row 5)'"
keys x
wait_for "ANALYSIS FOR FILE(s): GAME1"
screen_text | grep -qF " SALVORA MAGAZINE" || fail "the magazine's name"
row 16 | grep -qE '^ 10 {9}1 {4}100\.0' || fail "the award 10 row: '$(row 16)'"
screen_text | grep -qF "Your average score for 1 deals is %100.00 per 10 deal set." \
  || fail "the average line"
row 25 | grep -qF "Strike the Space Bar to Continue" || fail "the closing prompt"
keys Enter
row 25 | grep -qF "Strike the Space Bar to Continue" || fail "Enter left the screen"
keys Space
wait_for "I. DISPLAY/PRINT A SUMMARY OF RESULTS"

# The printer output: CR LF line ends, the heading, the line, a form feed.
printed=$(od -An -c "$WORK/PRINTER.TXT" | tr -s ' \n' ' ')
[[ $printed == *'\r \n'* ]] || fail "no CR LF in PRINTER.TXT"
[[ $printed == *'\f'* ]] || fail "no form feed in PRINTER.TXT"
grep -qF "SUMMARY OF BIDDING RESULTS FOR FILE GAME1.FIL:" "$WORK/PRINTER.TXT" \
  || fail "the printer heading"
grep -qF "4S W" "$WORK/PRINTER.TXT" || fail "the printed listing line"

keys Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
