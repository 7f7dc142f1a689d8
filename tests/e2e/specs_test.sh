#!/usr/bin/env bash
# Start-up with three specifications: the list, the choice, and the chosen
# one in force; option J then gives it a new personal directory (a missing
# one is refused first) and the next game is saved there.
source "$(dirname "$0")/lib.sh" "$@"

# One SPECS record: name, text, background, highlight, second highlight,
# directory (the border is the background).
spec_record() {
  local byte
  printf '%-10s' "$1"
  for byte in "$2" "$3" "$3" "$4" "$5"; do printf "\\x$(printf %02x "$byte")\\x00"; done
  printf '%-63s' "$6"
}

make_library "$WORK" 3
mkdir "$WORK/GAMES"
{
  spec_record MARY 15 0 12 11 ''
  spec_record JOHN 14 1 15 10 '\JOHN\'
  spec_record ANN 0 3 4 9 'C:ANN\'
} >"$WORK/SPECS"
[[ $(stat -c %s "$WORK/SPECS") == 249 ]] || fail "fixture SPECS"

start "$WORK" titles
wait_for "SELECT THE DESIRED COLOR/DRIVE/PATH SPECIFICATION"
[[ $(row 3) == "FILE NUMBER     FILE NAME" ]] || fail "row 3: '$(row 3)'"
[[ $(row 5) == "      2         JOHN" ]] || fail "row 5: '$(row 5)'"
[[ $(row 25) == "SELECT THE DESIRED SPECIFICATION" ]] || fail "row 25"
keys 4 x
shows "SELECT THE DESIRED SPECIFICATION" || fail "a key not listed was taken"
send 2
pass_titles
wait_for "STRIKE ESC TO EXIT"
# JOHN's colours: the menu items in bright white, not the default yellow.
item_row=$(tmux -L "$SOCKET" capture-pane -p -e -t e2e | sed -n 5p)
grep -qE $'\e\\[(97|1;37)m' <<<"$item_row" || fail "menu items not bright white: $item_row"

send j
wait_for "CURRENT COLOR AND DRIVE/PATH SPECIFICATIONS ON FILE ARE:"
send 2
wait_for "DO YOU WANT TO CHANGE COLORS"
send d
wait_for "SELECT DRIVE/PATH FOR PERSONAL BIDDING RECORD. CURRENT DRIVE/PATH IS -"
wait_row 21 '\JOHN\'
send N O P E Enter
wait_for "DIRECTORY NOT FOUND - TYPE ANOTHER OR ESC"
keys Escape  # alone: Escape followed at once by a letter is Alt+letter
send G A M E S Enter
wait_for "DO YOU WANT TO MAKE ANY CHANGES? (Y/N)"
send n
wait_for "STRIKE ESC TO EXIT"
[[ $(dd if="$WORK/SPECS" bs=1 skip=103 count=7 2>/dev/null) == '\GAMES\' ]] \
  || fail "record 2 directory: $(od -c "$WORK/SPECS" | head -12)"
[[ $(dd if="$WORK/SPECS" bs=1 skip=83 count=10 2>/dev/null) == 'JOHN      ' ]] \
  || fail "record 2 name"
[[ $(stat -c %s "$WORK/SPECS") == 249 ]] || fail "SPECS grew"

# GAME1, set up and left at once: its files go to \GAMES\.
send b
wait_for "ACTIVE NUMBER OF DEALS/CYCLE (default=10) ="
send 2 Enter
wait_for "DO YOU WANT TO KEEP A RECORD OF YOUR BIDDING MISTAKES? (Y/N)"
send n
wait_for "ENTER THE DESIRED STARTING DEAL"
send 1 Enter
wait_for "DO YOU WANT TO PLAY IN CONTINUOUS MODE? (Y/N)"
send n
wait_for "INDIVIDUAL FILE \`GAME1'"
wait_for "DEAL #: 1"
send M-s
wait_for "STRIKE ESC TO EXIT"
[[ -f $WORK/GAMES/GAME1.FIL && -f $WORK/GAMES/GAME1 ]] || fail "game files not in GAMES: $(ls "$WORK" "$WORK/GAMES")"
[[ ! -e $WORK/GAME1.FIL ]] || fail "game file in the start directory"
send Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
