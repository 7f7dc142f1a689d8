# Two copies of the program for remote play, on top of lib.sh: each side
# is a start of its own (its own tmux server and PID); `on NAME` makes the
# lib.sh helpers (keys, send, wait_for, row, stop ...) act on that side.
#
#   start_side NAME DIR   start a copy in DIR and remember it as NAME
#   on NAME               act on that copy from now on
#   play_dir NAME DEVICE  a directory with the library and DEVICES COM1=DEVICE
#   start_pty_pair        socat joins $WORK/ttyA and $WORK/ttyB
#   stop_socat            ends it (the link of both copies is gone)

declare -A SIDE_SOCKET SIDE_PID_FILE
SOCAT_PID=

start_side() {
  start "$2"
  SIDE_SOCKET[$1]=$SOCKET
  SIDE_PID_FILE[$1]=$PID_FILE
}

on() {
  SOCKET=${SIDE_SOCKET[$1]}
  PID_FILE=${SIDE_PID_FILE[$1]}
}

play_dir() {
  local dir=$WORK/$1
  mkdir -p "$dir"
  make_library "$dir" 5
  printf 'COM1=%s\n' "$2" >"$dir/DEVICES"
  echo "$dir"
}

start_pty_pair() {
  rm -f "$WORK/ttyA" "$WORK/ttyB"
  socat pty,rawer,link="$WORK/ttyA" pty,rawer,link="$WORK/ttyB" &
  SOCAT_PID=$!
  disown "$SOCAT_PID"  # no job notice when it is ended
  PIDS+=("$SOCAT_PID")
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -e $WORK/ttyA && -e $WORK/ttyB ]] && return 0
    sleep 0.05
  done
  fail "socat made no pseudo-terminal pair"
}

stop_socat() {
  kill "$SOCAT_PID" 2>/dev/null || true
  while kill -0 "$SOCAT_PID" 2>/dev/null; do sleep 0.02; done
}

# A new remote game PARTY from the menu: seat, partner's name, no changes,
# the default settings, starting deal 1.
set_up_new() {
  wait_for "STRIKE ESC TO EXIT"
  send e
  wait_for "ENTER THE NAME OF THE DESIRED FILE:"
  send p a r t y Enter
  wait_for "WHICH DIRECTION WILL YOU BE BIDDING?"
  send "$1"
  wait_for "TYPE IN THE NAME OF YOUR PARTNER"
  send "$2" Enter
  wait_for "DO YOU WANT TO MAKE ANY CHANGES?"
  send n
  wait_for "DO YOU WISH TO CHANGE ANY COMMUNICATIONS DEFAULTS?"
  send n
}

# Waits until row N starts with TEXT (an entry field may follow it), or
# holds TEXT anywhere.
row_starts() { [[ $(row "$1") == "$2"* ]]; }
row_has() { [[ $(row "$1") == *"$2"* ]]; }
wait_row_start() { poll row_starts "$1" "$2" || fail "row $1 never began '$2': '$(row "$1")'"; }
wait_row_has() { poll row_has "$1" "$2" || fail "row $1 never held '$2': '$(row "$1")'"; }

# The saved position's partner line.
partner_line() { head -n 1 "$1/PARTY" | tr -d '\r'; }
