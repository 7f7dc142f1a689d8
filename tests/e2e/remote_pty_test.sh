#!/usr/bin/env bash
# Two copies joined by a socat pseudo-terminal pair bid a deal, talk on the
# message board, and end the game from one side: both save their position
# and resume it.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/remote_lib.sh"

start_pty_pair
west=$(play_dir west "$WORK/ttyA")
east=$(play_dir east "$WORK/ttyB")
start_side W "$west"
start_side E "$east"

on W; set_up_new w bob
wait_for "ENTER THE DESIRED STARTING DEAL"
send Enter
on E; set_up_new e ann
wait_for "ENTER THE DESIRED STARTING DEAL"
send Enter
wait_for "REMOTE TERMINAL FILE \`PARTY' WITH ANN AS WEST"
on W; wait_for "REMOTE TERMINAL FILE \`PARTY' WITH BOB AS EAST"
screen_text | grep -qF "WEST HAND" || fail "West sees its own hand"

# West opens 1 H; East sees it and raises to 4 H; West passes.
send 1 h Enter
on E; wait_row_start 15 "     1 H    Pass"
screen_text | grep -qF "EAST HAND" || fail "East sees its own hand"
send 4 h Enter
on W; wait_row_start 15 "     1 H    Pass    4 H    Pass"
send p Enter
wait_for "TYPE A MESSAGE"
on E; wait_for "FINAL CONTRACT = 4H W"
wait_for "TYPE A MESSAGE"

# The board: what West types shows on East's screen; East's Escape closes
# both boards.
on W; send h i
on E; wait_row_has 19 "hi"
send Escape
wait_for "MESSAGE BOARD INACTIVE"
on W; wait_for "MESSAGE BOARD INACTIVE"

# Both go on to deal 2, where West is to call; West quits there and East,
# waiting for West's call, ends the game too.
on W; send Space; wait_for "QUITTING AT THIS POINT"; send Space
on E; send Space; wait_for "QUITTING AT THIS POINT"; send Space
on W; wait_for "DEAL #: 2"
on E; wait_for "DEAL #: 2"
on W; send M-s
wait_for "KORVALE by VORNEX SOFTWARE"
on E; wait_for "KORVALE by VORNEX SOFTWARE"
[[ $(partner_line "$west") == '"BOB","E"' ]] || fail "West's partner line: $(partner_line "$west")"
[[ $(partner_line "$east") == '"ANN","W"' ]] || fail "East's partner line: $(partner_line "$east")"

# Both resume: the existing game is recognised, deal 2 comes back with
# West to call, and West's pass reaches East. (socat ends when a side
# closes its end, so the cable is plugged in again first.)
stop_socat
start_pty_pair
on W; send e; wait_for "ENTER THE NAME OF THE DESIRED FILE:"; send p a r t y Enter
wait_for "FILE \`PARTY' IS FOR PLAY WITH BOB AS EAST."
send y; wait_for "DO YOU WISH TO CHANGE ANY COMMUNICATIONS DEFAULTS?"; send n
on E; send e; wait_for "ENTER THE NAME OF THE DESIRED FILE:"; send p a r t y Enter
wait_for "FILE \`PARTY' IS FOR PLAY WITH ANN AS WEST."
send y; wait_for "DO YOU WISH TO CHANGE ANY COMMUNICATIONS DEFAULTS?"; send n
wait_for "DEAL #: 2"
on W; wait_for "DEAL #: 2"
send p Enter
on E; wait_row_start 15 "     Pass   Pass"
# East, to call, quits; West, waiting for that call, ends too.
send M-s; wait_for "KORVALE by VORNEX SOFTWARE"
on W; wait_for "KORVALE by VORNEX SOFTWARE"
[[ $(partner_line "$west") == '"BOB","E"' ]] || fail "West's partner line after the resume"
echo "1 passed, 0 failed"
