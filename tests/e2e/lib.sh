# Helpers for end-to-end tests: the real binary in tmux at 80 x 25.
# Usage: source lib.sh <korvale binary> <source dir>

set -euo pipefail
KORVALE=$1
SOURCE_DIR=$2
SOCKET="korvale-e2e-$$"
WORK=$(mktemp -d)
trap 'tmux -L "$SOCKET" kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT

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

# Starts the program in `dir`; when it ends the pane shows its status and
# the terminal modes, and stays open.
start() {
  local dir=$1
  tmux -L "$SOCKET" new-session -d -x 80 -y 25 -s e2e \
    "cd '$dir' && '$KORVALE'; echo \"EXITED \$?\"; stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo)$' | tr '\n' ' '; sleep 600"
  sleep 0.5
}

keys() { tmux -L "$SOCKET" send-keys -t e2e "$@"; sleep 0.3; }
screen_text() { tmux -L "$SOCKET" capture-pane -p -t e2e; }
row() { screen_text | sed -n "${1}p"; }

# Waits up to 5 s for the screen to contain the text.
wait_for() {
  local text=$1 i
  for ((i = 0; i < 50; i++)); do
    screen_text | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "the screen never showed: $text"
}
