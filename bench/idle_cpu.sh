#!/usr/bin/env bash
# CPU time the program uses while it waits at the main menu for 10 seconds
# (a waiting program should use none: it blocks in poll). Whole-process
# figure from /proc: user + system time, in seconds.
#
#   bench/idle_cpu.sh [SECONDS]      BUILD names the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
seconds=${1:-10}
work=$(mktemp -d)
socket=korvale-bench-$$
trap 'tmux -L $socket kill-server 2>/dev/null; rm -rf "$work"' EXIT
cp data/DEALREC data/AWARDS data/MISCDATA data/COMMENT "$work"
tmux -L $socket new-session -d -x 80 -y 25 "cd $work && exec $PWD/$build/korvale"
sleep 1
pid=$(pgrep -f -x "$PWD/$build/korvale" | head -1)
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle at the menu for ${seconds} s: $(echo "scale=3; ($after - $before) / $hz" | bc) s of CPU"
