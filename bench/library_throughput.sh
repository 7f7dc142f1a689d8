#!/bin/sh
# The deal-library builder against the bare double-dummy solver on the same
# deals, in one run (korvale-library bench: two rounds, each the bare
# CalcAllTables batches and then the whole generate pipeline), with the peak
# memory of the process.
#
#   bench/library_throughput.sh [DEALS] [SEED]     (default 160 deals, seed 1)
#
# BUILD names the build directory (default build).
set -eu
build=${BUILD:-build}
deals=${1:-160}
seed=${2:-1}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
/usr/bin/time -v "$build/korvale-library" bench --deals "$deals" --seed "$seed" 2>"$log"
grep -E 'Maximum resident set size|Elapsed \(wall clock\)' "$log" | sed 's/^[[:space:]]*/time -v: /'
