#!/usr/bin/env bash
# The install tree: the programs, the shipped data, the themes, the manual
# pages and the completions land where they belong, the manual pages are
# lint-clean, the completions offer what the programs take, and an
# installed korvale started where there are no deal files prepares the
# user's play directory (or a theme's) and plays there.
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
expected+=$'\n./share/bash-completion/completions/korvale'
expected+=$'\n./share/bash-completion/completions/korvale-library'
themes=()
for theme_file in "$SOURCE_DIR"/data/themes/*.theme; do
  theme=$(basename "$theme_file" .theme)
  [[ -f $SOURCE_DIR/data/themes/$theme/DEALREC ]] || continue
  themes+=("$theme")
  expected+=$'\n'"./share/korvale/themes/$theme.theme"
  for file in "$SOURCE_DIR"/data/themes/"$theme"/*; do
    expected+=$'\n'"./share/korvale/themes/$theme/${file##*/}"
  done
done
actual=$(cd "$PREFIX" && find . -type f | LC_ALL=C sort)
[[ $actual == "$(LC_ALL=C sort <<<"$expected")" ]] \
  || fail "install tree differs:"$'\n'"$actual"
cmp -s "$PREFIX/share/korvale/DEALREC" "$SOURCE_DIR/data/DEALREC" || fail "DEALREC differs"

[[ $("$PREFIX/bin/korvale" --version) == "korvale "[0-9]* ]] || fail "korvale --version"
[[ $("$PREFIX/bin/korvale-library" --version) == "korvale-library "[0-9]* ]] \
  || fail "korvale-library --version"
"$PREFIX/bin/korvale" --help | grep -q NO_COLOR || fail "korvale --help names no NO_COLOR"

listed=$("$PREFIX/bin/korvale" --themes) || fail "korvale --themes failed"
[[ $(awk '{print $1}' <<<"$listed") == "$(printf '%s\n' "${themes[@]}" | LC_ALL=C sort)" ]] \
  || fail "korvale --themes lists:"$'\n'"$listed"
status=0
"$PREFIX/bin/korvale" --theme no-such-theme 2>"$WORK/err" || status=$?
[[ $status == 2 && $(<"$WORK/err") == 'korvale: no theme "no-such-theme"; korvale --themes lists them' ]] \
  || fail "an unknown theme: status $status, $(<"$WORK/err")"

# The completions, as bash calls them: COMP_WORDS and COMP_CWORD in, the
# candidates out.
complete_words() {
  PATH="$PREFIX/bin:$PATH" bash -c '
    source "$1"/korvale; source "$1"/korvale-library; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    fn=$(complete -p "$1" | awk "{print \$3}")
    "$fn" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" " "' \
    _ "$PREFIX/share/bash-completion/completions" "$@"
}
check_completion() {
  local want=$1 got
  shift
  got=$(complete_words "$@")
  [[ $got == "$want" ]] || fail "completing '$*': '$got', not '$want'"
}
all_themes="$(printf '%s\n' "${themes[@]}" | LC_ALL=C sort | tr '\n' ' ')"
check_completion "--theme --themes " korvale --th
check_completion "$all_themes" korvale --theme ""
check_completion "$all_themes" korvale --theme = ""
check_completion "" korvale --help ""
check_completion "--help --version bench check export generate import " korvale-library ""
check_completion "--skip-bad " korvale-library import --sk
check_completion "--layouts --library " korvale-library export --l
check_completion "keep rotate skip " korvale-library import --east-west ""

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

# A theme plays in a directory of its own, prepared the same way.
if ((${#themes[@]})); then
  theme=${themes[0]}
  printf '#!/bin/sh\nexec "%s" --theme "%s"\n' "$PREFIX/bin/korvale" "$theme" >"$WORK/korvale-theme"
  chmod +x "$WORK/korvale-theme"
  KORVALE=$WORK/korvale-theme
  start "$WORK/elsewhere"
  wait_for "KORVALE by VORNEX SOFTWARE"
  cmp -s "$XDG_DATA_HOME/korvale/themes/$theme/DEALREC" "$SOURCE_DIR/data/themes/$theme/DEALREC" \
    || fail "the theme $theme was not copied to its play directory"
  keys Escape
  wait_for "EXITED 0"
fi
echo "1 passed, 0 failed"
