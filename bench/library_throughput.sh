#!/bin/sh
# The deal-library builder against the bare double-dummy solver on the same
# deals and layouts (korvale-library bench: each round runs the bare
# CalcAllTables calls of the pipeline and the whole generate pipeline, in
# turn, and prints its wall time, processor time and share of the CPU; the
# medians and the throughput ratio follow; rounds under 180 % CPU are
# flagged LOADED), with the peak memory of the process.
#
#   bench/library_throughput.sh [DEALS] [SEED] [LAYOUTS] [ROUNDS]
#                               (default 16 deals, seed 1, 20 layouts, 3 rounds)
#
# BUILD names the build directory (default build).
set -eu
build=${BUILD:-build}
deals=${1:-16}
seed=${2:-1}
layouts=${3:-20}
rounds=${4:-3}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
/usr/bin/time -v "$build/korvale-library" bench --deals "$deals" --seed "$seed" \
  --layouts "$layouts" --rounds "$rounds" 2>"$log"
grep -E 'Maximum resident set size|Elapsed \(wall clock\)' "$log" | sed 's/^[[:space:]]*/time -v: /'
