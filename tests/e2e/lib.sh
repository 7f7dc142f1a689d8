# Helpers for end-to-end tests: the real binary in tmux at 80 x 25.
# Usage: source lib.sh <korvale binary> <source dir>
#
# Each start gets a tmux server of its own (a fresh socket name), so a
# server that is still going away never meets the next one. The program's
# PID is written by the pane itself; the test never looks processes up by
# their command line, which could find another copy of the same binary.
#
#   start DIR [titles]    start the program in DIR and pass the title screens
#                         (with "titles": return at its first screen)
#   pass_titles           type a key on the title screen and wait until the
#                         title and credits screens are gone
#   stop [SIGNAL]         end this start: the program (SIGKILL), then its server
#   keys KEY...           type keys, then wait for the screen to change and settle
#   send KEY...           type keys and go on at once (a wait_for follows)
#   wait_for TEXT         wait until the screen shows TEXT
#   wait_gone TEXT        wait until the screen no longer shows TEXT
#   wait_row N TEXT       wait until row N is exactly TEXT
#   settle                wait until the screen stops changing
#   korvale_pid           the running program's PID (empty once it has ended)
#   korvale_running       true while the program runs
#   screen_text, row N    what the screen shows

set -euo pipefail
KORVALE=$(realpath "$1")
SOURCE_DIR=$2
WORK=$(mktemp -d)
SOCKET_BASE="korvale-e2e-$$"
STARTS=0
SOCKET="$SOCKET_BASE-0"
SOCKETS=()
PIDS=()
PID_FILE=

# Seconds to wait for a text before a test fails; generous, since a slow
# machine only costs time when something is already wrong.
WAIT_LIMIT=${E2E_WAIT_LIMIT:-15}

cleanup() {
  local pid socket
  for pid in "${PIDS[@]}"; do
    kill -9 "$pid" 2>/dev/null || true
  done
  for socket in "${SOCKETS[@]}"; do
    tmux -L "$socket" kill-server 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

# A deal library of `count` copies of one deal: West deals, nobody
# vulnerable, no scripted call; awards 4S 10, GAME 5, PART 2, PASS 0.
make_library() {
  local dir=$1 count=${2:-3} i
  : >"$dir/DEALREC"
  : >"$dir/AWARDS"
  for ((i = 0; i < count; i++)); do
    printf 'NW    AKQJXT98X765X432XT98XAKQJXAKQXAKQ' >>"$dir/DEALREC"
    printf '4S  10GAME05PART02PASS00                                    ' >>"$dir/AWARDS"
  done
  local band
  : >"$dir/MISCDATA"
  for band in 1 2 3 4 5 6 7 8 9 10 11 12; do
    printf '"BAND %s",%s,"%s.0"\r\n' "$band" "$band" "$band" >>"$dir/MISCDATA"
  done
  : >"$dir/COMMENT"
  for band in 1 2 3 4 5 6 7 8 9 10 11 12; do
    printf '%-165s' "COMMENT $band" >>"$dir/COMMENT"
  done
}

# Starts the program in `dir` on a tmux server of its own; when it ends the
# pane shows its status and the terminal modes, and stays open. Returns once
# the program runs and something is on the screen.
start() {
  local dir=$1 end
  STARTS=$((STARTS + 1))
  SOCKET="$SOCKET_BASE-$STARTS"
  SOCKETS+=("$SOCKET")
  PID_FILE="$WORK/.pid-$STARTS"
  # The inner shell writes its own PID and then becomes the program, so the
  # PID in the file is the program's.
  tmux -L "$SOCKET" -f /dev/null new-session -d -x 80 -y 25 -s e2e \
    "cd '$dir' && bash -c 'echo \$\$ >\"\$1\"; exec \"\$0\"' '$KORVALE' '$PID_FILE'; echo \"EXITED \$?\"; stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo)$' | tr '\n' ' '; sleep 600"
  end=$(($(now_us) + WAIT_LIMIT * 1000000))
  until [[ -s $PID_FILE ]] || (($(now_us) > end)); do sleep 0.02; done
  [[ -s $PID_FILE ]] || fail "the program did not start"
  PIDS+=("$(<"$PID_FILE")")
  until [[ -n $(screen_text | tr -d ' \n') ]]; do
    (($(now_us) < end)) || fail "nothing on the screen after the start"
    sleep 0.02
  done
  [[ ${2:-} == titles ]] || pass_titles
}

# A key typed during the title's pause is kept and ends the credits screen
# at once.
pass_titles() {
  wait_for "P R E S E N T S"
  send Enter
  poll titles_gone || fail "the title screens stayed"
}
titles_gone() { hides "P R E S E N T S" && hides "BRIDGE DEALS TAKEN FROM:"; }

# The program of the latest start, while it runs.
korvale_pid() {
  local pid
  [[ -n $PID_FILE && -s $PID_FILE ]] || return 0
  pid=$(<"$PID_FILE")
  kill -0 "$pid" 2>/dev/null && echo "$pid"
  return 0
}
korvale_running() { [[ -n $(korvale_pid) ]]; }

korvale_gone() { ! korvale_running; }

# Ends the latest start: sends the program SIGKILL (or the signal given)
# if it still runs, waits until it has ended, then ends its tmux server, so
# the files the program wrote can be read safely.
stop() {
  local signal=${1:-KILL} pid
  pid=$(korvale_pid)
  if [[ -n $pid ]]; then kill "-$signal" "$pid" 2>/dev/null || true; fi
  poll korvale_gone || fail "the program did not end after SIG$signal"
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
}

screen_text() { tmux -L "$SOCKET" capture-pane -p -t e2e; }
row() { screen_text | sed -n "${1}p"; }

# Microseconds since the epoch.
now_us() { echo "${EPOCHREALTIME/./}"; }

# Waits until two looks 50 ms apart see the same screen (at most 2 s: a
# blinking screen never settles).
settle() {
  local before now end=$(($(now_us) + 2000000))
  before=$(screen_text)
  while (($(now_us) < end)); do
    sleep 0.05
    now=$(screen_text)
    [[ $now == "$before" ]] && return 0
    before=$now
  done
}

send() { tmux -L "$SOCKET" send-keys -t e2e "$@"; }

# Types the keys, then waits for the screen to change (at most 1 s: some
# keys change nothing) and to settle.
keys() {
  local before end=$(($(now_us) + 1000000))
  before=$(screen_text)
  send "$@"
  while (($(now_us) < end)); do
    sleep 0.02
    [[ $(screen_text) != "$before" ]] && break
  done
  settle
}

# Runs the command every 50 ms until it succeeds or WAIT_LIMIT seconds
# have passed. Once the program has ended the screen no longer changes, so
# the wait then gives up a second later (the pane shows what follows the
# end in that second).
poll() {
  local end=$(($(now_us) + WAIT_LIMIT * 1000000)) ended=0
  while (($(now_us) < end)); do
    "$@" && return 0
    korvale_running || ended=$((ended + 1))
    ((ended <= 20)) || return 1
    sleep 0.05
  done
  return 1
}

shows() { screen_text | grep -qF -- "$1"; }
row_is() { [[ $(row "$1") == "$2" ]]; }

wait_for() { poll shows "$1" || fail "the screen never showed: $1"; }
hides() { ! shows "$1"; }
wait_gone() { poll hides "$1" || fail "the screen still shows: $1"; }
wait_row() {
  poll row_is "$1" "$2" || fail "row $1 never became '$2': '$(row "$1")'"
}

# Waits until the screen shows one of the texts and prints the first one
# found.
wait_for_any() {
  local text screen end=$(($(now_us) + WAIT_LIMIT * 1000000))
  while (($(now_us) < end)); do
    screen=$(screen_text)
    for text in "$@"; do
      if grep -qF -- "$text" <<<"$screen"; then
        echo "$text"
        return 0
      fi
    done
    sleep 0.05
  done
  fail "the screen never showed any of: $*"
}
