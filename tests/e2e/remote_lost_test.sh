#!/usr/bin/env bash
# The link dies in the middle of an auction (socat ended): both copies show
# the communication loss and save their position.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/remote_lib.sh"

start_pty_pair
west=$(play_dir west "$WORK/ttyA")
east=$(play_dir east "$WORK/ttyB")
start_side W "$west"
start_side E "$east"
on W; set_up_new w bob; wait_for "ENTER THE DESIRED STARTING DEAL"; send Enter
on E; set_up_new e ann; wait_for "ENTER THE DESIRED STARTING DEAL"; send Enter
on W; wait_for "REMOTE TERMINAL FILE"
send 1 h Enter
on E; wait_row_start 15 "     1 H    Pass"
send 2 h Enter
on W; wait_row_start 15 "     1 H    Pass    2 H    Pass"

# West now waits for nothing (its turn); East waits for West's call.
stop_socat
on E; wait_for "COMMUNICATION LOST - STRIKE ANY KEY TO SAVE POSITION"
# West finds out when its call cannot go.
on W; send 4 h Enter
wait_for "COMMUNICATION LOST - STRIKE ANY KEY TO SAVE POSITION"
send Space; wait_for "KORVALE by VORNEX SOFTWARE"
on E; send Space; wait_for "KORVALE by VORNEX SOFTWARE"
[[ $(partner_line "$west") == '"BOB","E"' ]] || fail "West's partner line"
[[ $(partner_line "$east") == '"ANN","W"' ]] || fail "East's partner line"
# West's unsent 4 H was not kept: its cell is empty in the position.
grep -q '"1 HW","PassN","2 HE","PassS","",' "$west/PARTY" || fail "West's auction: $(sed -n 3p "$west/PARTY")"
echo "1 passed, 0 failed"
