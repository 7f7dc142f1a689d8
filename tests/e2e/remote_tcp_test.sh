#!/usr/bin/env bash
# Two copies joined over TCP on the loopback address: one listens, the
# other calls; a call crosses each way and a quit ends both.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/remote_lib.sh"

port=$((20000 + $$ % 20000))
west=$(play_dir west "listen:$port")
east=$(play_dir east "tcp:127.0.0.1:$port")
start_side W "$west"
start_side E "$east"

# West listens first (its open waits for the caller); East then calls.
on W; set_up_new w bob
on E; set_up_new e ann
on W; wait_for "ENTER THE DESIRED STARTING DEAL"; send Enter
on E; wait_for "ENTER THE DESIRED STARTING DEAL"; send Enter
on W; wait_for "REMOTE TERMINAL FILE \`PARTY' WITH BOB AS EAST"
send 1 h Enter
on E; wait_row_start 15 "     1 H    Pass"
send 2 n t Enter
on W; wait_row_start 15 "     1 H    Pass    2 NT   Pass"
# West quits while entering its call; East, waiting for it, ends too.
send M-s; wait_for "KORVALE by VORNEX SOFTWARE"
on E; wait_for "KORVALE by VORNEX SOFTWARE"
[[ $(partner_line "$west") == '"BOB","E"' ]] || fail "West's partner line"
[[ $(partner_line "$east") == '"ANN","W"' ]] || fail "East's partner line"
echo "1 passed, 0 failed"
