#!/usr/bin/env bash
# Under D a game may not take the name of one of the program's own files:
# the name is refused with its reason and the file is left as it was.
source "$(dirname "$0")/lib.sh" "$@"

make_library "$WORK" 3
awards_before=$(md5sum <"$WORK/AWARDS")
start "$WORK"
wait_for "STRIKE ESC TO EXIT"
send d
wait_for "ENTER THE NAME OF THE DESIRED FILE:"
send a w a r d s Enter
wait_for "AWARDS IS THE NAME OF ONE OF THE PROGRAM'S OWN FILES - CHOOSE ANOTHER"
# The name is asked for again; an empty one goes back to the menu.
send Enter
wait_for "STRIKE ESC TO EXIT"
[[ $(md5sum <"$WORK/AWARDS") == "$awards_before" ]] || fail "AWARDS changed"
[[ ! -e $WORK/AWARDS.FIL ]] || fail "AWARDS.FIL created"
send Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
