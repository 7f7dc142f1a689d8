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
# The pane's shell writes its own PID and then becomes the program, so the
# PID is the program's own even when other copies of it run.
tmux -L $socket new-session -d -x 80 -y 25 \
  "cd $work && bash -c 'echo \$\$ >\"\$1\"; exec \"\$0\"' '$PWD/$build/korvale' '$work/.pid'"
sleep 1
pid=$(<"$work/.pid")
[[ -n $pid && -e /proc/$pid ]] || { echo "idle_cpu: the program did not start" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle at the menu for ${seconds} s: $(echo "scale=3; ($after - $before) / $hz" | bc) s of CPU"
