#!/usr/bin/env bash
# Bytes the program sends to the terminal: drawing the whole menu, and one
# keystroke that changes one cell (a digit typed into the deals-per-cycle
# field). Whole-process figure: everything the pane receives, captured with
# tmux pipe-pane (TERM as tmux sets it).
#
#   bench/output_bytes.sh            BUILD names the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
work=$(mktemp -d)
socket=korvale-bench-$$
trap 'tmux -L $socket kill-server 2>/dev/null; rm -rf "$work"' EXIT
cp data/DEALREC data/AWARDS data/MISCDATA data/COMMENT "$work"
tmux -L $socket new-session -d -x 80 -y 25 -s b "sleep 0.5; cd $work && exec $PWD/$build/korvale"
tmux -L $socket pipe-pane -t b -o "cat >> $work/out"
sleep 1.5
menu=$(stat -c %s "$work/out")
tmux -L $socket send-keys -t b g
sleep 0.5
before=$(stat -c %s "$work/out")
tmux -L $socket send-keys -t b 7
sleep 0.5
after=$(stat -c %s "$work/out")
echo "TERM in the pane: $(tmux -L $socket show-options -gv default-terminal)"
echo "start-up and the whole menu: $menu bytes"
echo "one keystroke changing one cell: $((after - before)) bytes"
