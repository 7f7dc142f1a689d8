#!/usr/bin/env bash
# Start-up to the first screen drawn, and peak memory: the program started
# in a pseudo-terminal with an Escape already typed, so that it draws the
# menu and ends. strace times the first write of the screen from the exec;
# /usr/bin/time -v gives the peak memory of the whole run.
#
#   bench/startup.sh [RUNS]          BUILD names the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
runs=${1:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/DEALREC data/AWARDS data/MISCDATA data/COMMENT "$work"
cd "$work"
times=()
for ((i = 0; i < runs; i++)); do
  # -r: time since the previous call; summed up to the first large write
  # (the menu), starting at execve.
  (sleep 0.3; printf '\033') | script -qec "strace -r -e trace=execve,write -o $work/trace $OLDPWD/$build/korvale" /dev/null >/dev/null
  times+=("$(awk '/execve/ {on = 1; t = 0; next} on {t += $1} on && /write\(1,/ && $NF + 0 > 500 {printf "%.1f", t * 1000; exit}' "$work/trace")")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "start-up to the menu drawn: median $(echo "$sorted" | sed -n "$((runs / 2 + 1))p") ms, slowest $(echo "$sorted" | tail -1) ms ($runs runs, under strace)"
(sleep 0.3; printf '\033') | script -qec "/usr/bin/time -v -o $work/time $OLDPWD/$build/korvale" /dev/null >/dev/null
grep 'Maximum resident' "$work/time" | sed 's/^[[:space:]]*/peak memory: /'
