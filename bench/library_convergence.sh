#!/bin/sh
# How far the awards move with the number of layouts: every deal is solved
# over two independent sets of layouts from its stream, and the awards of the
# first set are held against those of the second; the leading contracts
# (award 5 or more in either) are counted within one point, and the deals
# whose every leading contract agrees (goal: 90 %). With CLOSE, each set
# grows from LAYOUTS to CLOSE layouts only where its first LAYOUTS leave the
# two leading contracts within a point of each other, as the build's
# --close-layouts does, and the layouts spent are set against LAYOUTS per
# deal (goal: 1.5 times at most).
#
#   bench/library_convergence.sh [DEALS] [SEED] [LAYOUTS] [CLOSE]
#                                (default 12 deals, seed 7, 20 layouts, none)
#
# BUILD names the build directory (default build).
set -eu
build=${BUILD:-build}
"$build/korvale-library" bench --converge --deals "${1:-12}" --seed "${2:-7}" \
  --layouts "${3:-20}" ${4:+--close-layouts "$4"}
