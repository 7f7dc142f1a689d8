#!/usr/bin/env bash
# A start directory longer than the host's path limit, with a DEVICES that is
# a FIFO: the program starts (no hang in open()), plays from that directory,
# and says why DEVICES was ignored once the terminal is restored.
source "$(dirname "$0")/lib.sh" "$@"

# Reached through a chain of short symbolic links, each leading 1 KiB deeper;
# the directory's own path is more than 5 KiB.
step=$(printf 'd%.0s' $(seq 1 200))
deeper="$step/$step/$step/$step/$step"
link=$WORK
for level in 1 2 3 4 5; do
  mkdir -p "$link/r/$deeper"
  ln -s "r/$deeper" "$link/L$level"
  link=$link/L$level
done
make_library "$link" 3
mkfifo "$link/DEVICES"

start "$link"
wait_for "KORVALE by VORNEX SOFTWARE"
# Random practice reads the deals from there.
keys g 1 Enter
send a
wait_for "INDIVIDUAL RANDOM MODE -  1 DEALS/CYCLE:"
wait_for "WEST HAND"
send M-s
wait_for "STRIKE ESC TO EXIT"
send Escape
wait_for "EXITED 0"
# The line names the whole path, so it wraps: read it joined.
tmux -L "$SOCKET" capture-pane -p -J -S - -t e2e \
  | grep -q "^korvale: $WORK/r/.*/DEVICES is not a regular file: ignored$" \
  || fail "no line on stderr about DEVICES"
echo "1 passed, 0 failed"
