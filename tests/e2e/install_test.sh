#!/usr/bin/env bash
# The install tree: the programs, the shipped data and the manual pages land
# where they belong, the manual pages are lint-clean, and an installed
# korvale started where there are no deal files prepares the user's play
# directory and plays there.
source "$(dirname "$0")/lib.sh" "$@"

BUILD=$(dirname "$KORVALE")
PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"

expected="./bin/korvale
./bin/korvale-library
./share/korvale/AWARDS
./share/korvale/COMMENT
./share/korvale/DEALREC
./share/korvale/LIBRARY.PBN
./share/korvale/MISCDATA"
[[ -f $SOURCE_DIR/data/VOVOZOZI.LST ]] && expected+=$'\n./share/korvale/VOVOZOZI.LST'
expected+=$'\n./share/man/man6/korvale-library.6\n./share/man/man6/korvale.6'
actual=$(cd "$PREFIX" && find . -type f | LC_ALL=C sort)
[[ $actual == "$(LC_ALL=C sort <<<"$expected")" ]] \
  || fail "install tree differs:"$'\n'"$actual"
cmp -s "$PREFIX/share/korvale/DEALREC" "$SOURCE_DIR/data/DEALREC" || fail "DEALREC differs"

[[ $("$PREFIX/bin/korvale" --version) == "korvale "[0-9]* ]] || fail "korvale --version"
[[ $("$PREFIX/bin/korvale-library" --version) == "korvale-library "[0-9]* ]] \
  || fail "korvale-library --version"
"$PREFIX/bin/korvale" --help | grep -q NO_COLOR || fail "korvale --help names no NO_COLOR"

for page in "$PREFIX"/share/man/man6/*.6; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [[ -z $warnings ]] || fail "groff warns on $page: $warnings"
  if command -v mandoc >/dev/null; then
    mandoc -T lint -W warning "$page" || fail "mandoc warns on $page"
  fi
done

# Started in an empty directory, the installed copy plays in
# $XDG_DATA_HOME/korvale with the shipped library copied there.
mkdir "$WORK/elsewhere"
export XDG_DATA_HOME=$WORK/xdg
KORVALE=$PREFIX/bin/korvale
start "$WORK/elsewhere"
wait_for "KORVALE by VORNEX SOFTWARE"
cmp -s "$XDG_DATA_HOME/korvale/DEALREC" "$SOURCE_DIR/data/DEALREC" \
  || fail "the library was not copied to the play directory"
[[ -z $(ls -A "$WORK/elsewhere") ]] || fail "files were left in the start directory"
keys Escape
wait_for "EXITED 0"
echo "1 passed, 0 failed"
