#!/bin/sh
# How far the awards move with the number of layouts: every deal is solved
# over twice LAYOUTS layouts, and the awards from the first LAYOUTS are set
# against those from the other LAYOUTS (two independent estimates); the
# leading contracts (award 5 or more in either) are counted within one point.
#
#   bench/library_convergence.sh [DEALS] [SEED] [LAYOUTS]
#                                (default 12 deals, seed 7, 20 layouts)
#
# BUILD names the build directory (default build).
set -eu
build=${BUILD:-build}
"$build/korvale-library" bench --converge --deals "${1:-12}" --seed "${2:-7}" \
  --layouts "${3:-20}"
