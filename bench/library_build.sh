#!/bin/sh
# A full library build, timed: korvale-library generate for DEALS deals into
# a scratch directory under /usr/bin/time -v, then check on the result.
#
#   bench/library_build.sh [DEALS] [SEED]     (default 2400 deals, seed 1,
#                                              20 layouts, the mix of the
#                                              themes: the shipped library)
#
# BUILD names the build directory (default build); SOLVED names a file of
# solved layouts to resume from and extend (default none: solve everything).
set -eu
build=${BUILD:-build}
deals=${1:-2400}
seed=${2:-1}
out=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$out" "$log"' EXIT
/usr/bin/time -v "$build/korvale-library" generate --mix --deals "$deals" --seed "$seed" \
  --layouts 20 ${SOLVED:+--solved "$SOLVED"} --out "$out" 2>"$log" || { cat "$log"; exit 1; }
grep -E 'deals written|Maximum resident set size|Elapsed \(wall clock\)|User time|System time' "$log" |
  sed 's/^[[:space:]]*/  /'
"$build/korvale-library" check "$out"
if [ "$deals" = 2400 ] && [ "$seed" = 1 ] && [ -f data/DEALREC ]; then
  for f in DEALREC AWARDS MISCDATA COMMENT LIBRARY.PBN; do
    cmp -s "$out/$f" "data/$f" && echo "  $f: same bytes as data/$f" ||
      echo "  $f: DIFFERS from data/$f"
  done
fi
