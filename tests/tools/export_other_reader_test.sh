#!/usr/bin/env bash
# The export of a small game read by another program's PBN reader (the npm
# package "pbn", installed here into the build tree on first use): a deal
# with its full auction and a scripted call's note, a passed-out deal, and a
# deal whose auction is no longer held.
# Usage: export_other_reader_test.sh <korvale-library> <source dir> <cache dir>
set -euo pipefail
TOOL=$1
SOURCE_DIR=$2
CACHE=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

if [[ ! -f $CACHE/node_modules/pbn/package.json ]]; then
  if ! command -v npm >/dev/null; then
    echo "SKIP: npm is not installed" >&2
    exit 77
  fi
  mkdir -p "$CACHE"
  if ! (cd "$CACHE" && npm install --no-audit --no-fund --silent --prefix . pbn@1.6.1 >&2); then
    echo "SKIP: the npm package pbn cannot be installed" >&2
    exit 77
  fi
fi

# Three deals, seed 1: deal 1 dealt by North, whose scripted call is a
# natural spade bid at the cheapest level; deal 2 by East; deal 3 by South.
"$TOOL" generate --deals 3 --seed 1 --out "$WORK" --quiet
# Game file: deal 1 not yet written (its cycle is in progress), deal 2
# passed out (3 points), deal 3 played in an earlier cycle (3N W, 7 points).
printf '      Pass\x03\x003N W\x07\x00 END  ' >"$WORK/GAME1.FIL"
cells() {  # the ten or eight auction cells of one line of a slot
  local out="" cell
  for cell in "$@"; do out+="\"$cell\","; done
  printf '%s\r\n' "${out%,}"
}
{
  printf '4,1,2,"","N"\r\n'
  printf '0,1,"4H E",10,1\r\n'
  cells "" "1 S*N" "2 HE" "PassS" "4 HW" "PassN" "PassE" "PassS" "" ""
  cells "" "" "" "" "" "" "" ""
  cells "" "" "" "" "" "" "" "" "" ""
  cells "" "" "" "" "" "" "" ""
  printf '0,0,"Pass Out",3,2\r\n'
  cells "" "" "PassE" "PassS" "PassW" "PassN" "" "" "" ""
  cells "" "" "" "" "" "" "" ""
  cells "" "" "" "" "" "" "" "" "" ""
  cells "" "" "" "" "" "" "" ""
  for ((k = 0; k <= 12; k++)); do printf '0,0\r\n'; done
  printf '5,0,4\r\n'
} >"$WORK/GAME1"

"$TOOL" export game1 --dir "$WORK" --out "$WORK/GAME1.PBN"
NODE_PATH="$CACHE/node_modules" node "$SOURCE_DIR/tests/tools/pbn_summary.js" \
  "$WORK/GAME1.PBN" >"$WORK/summary"

cat >"$WORK/expected" <<'END'
1 | 13/13/13/13 | N | None | 4H | E | 10 | N 1S =1= 2H Pass 4H Pass Pass Pass | 1:Scripted call, Natural
2 | 13/13/13/13 | E | NS | 0 |  | 3 | E Pass Pass Pass Pass | 
3 | 13/13/13/13 | S | EW | 3NT | W | 7 | (none) | 
END
if ! diff -u "$WORK/expected" "$WORK/summary"; then
  echo "FAIL: the other reader saw a different game" >&2
  exit 1
fi
echo "export read by the npm pbn reader: 3 deals as expected"
