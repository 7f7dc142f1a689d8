#!/usr/bin/env bash
# Builds the Debian package from debian/ in a scratch copy of the tracked
# files, installs it, checks that the install holds what it should and that
# the installed programs run: korvale plays the default library and a theme
# (in tmux, in a scratch XDG_DATA_HOME) to the menu and out. Then removes it
# again.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
bash scripts/install_packages.sh --no-install-recommends debhelper dpkg-dev fakeroot tmux

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/korvale"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$work/korvale"
(cd "$work/korvale" &&
  DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) \
  || { tail -40 "$work/build.log"; echo "package: dpkg-buildpackage failed" >&2; exit 1; }
deb=$(echo "$work"/korvale_*.deb)
echo "package: built $(basename "$deb")"
# Where lintian is at hand, its findings are shown (CI does not install it).
if command -v lintian >/dev/null; then
  lintian --info "$deb" || echo "package: lintian reports errors" >&2
fi

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null
status=0
files=(/usr/bin/korvale /usr/bin/korvale-library /usr/share/korvale/DEALREC
  /usr/share/korvale/AWARDS /usr/share/man/man6/korvale.6.gz
  /usr/share/man/man6/korvale-library.6.gz /usr/share/doc/korvale/copyright
  /usr/share/bash-completion/completions/korvale
  /usr/share/bash-completion/completions/korvale-library)
for theme_file in data/themes/*.theme; do
  theme=$(basename "$theme_file" .theme)
  [[ -f data/themes/$theme/DEALREC ]] || continue
  files+=("/usr/share/korvale/themes/$theme.theme")
  for file in data/themes/"$theme"/*; do files+=("/usr/share/korvale/themes/$theme/${file##*/}"); done
done
for file in "${files[@]}"; do
  [[ -f $file ]] || { echo "package: $file is missing" >&2; status=1; }
done
korvale --version || status=1
korvale-library --version || status=1
echo "package: Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB"

# Plays the installed korvale with the arguments given, started in an empty
# directory, to the menu and out with Escape, in a tmux server of its own.
play_to_menu() {
  local start socket="korvale-package-$$-$#" text="" titles_passed=0 i
  start=$(mktemp -d -p "$work")
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s p \
    "cd '$start' && XDG_DATA_HOME='$work/xdg' korvale $*; echo \"EXITED \$?\"; sleep 60"
  pane_text() { tmux -L "$socket" capture-pane -p -t p; }
  for ((i = 0; i < 300; i++)); do
    text=$(pane_text)
    grep -qE "KORVALE by VORNEX SOFTWARE|EXITED" <<<"$text" && break
    if ((!titles_passed)) && grep -qF "P R E S E N T S" <<<"$text"; then
      tmux -L "$socket" send-keys -t p Enter
      titles_passed=1
    fi
    sleep 0.1
  done
  tmux -L "$socket" send-keys -t p Escape
  for ((i = 0; i < 100; i++)); do
    text=$(pane_text)
    grep -qF "EXITED" <<<"$text" && break
    sleep 0.1
  done
  tmux -L "$socket" kill-server 2>/dev/null || true
  [[ -z $(ls -A "$start") ]] || echo "package: korvale $* left files in its start directory" >&2
  if ! grep -qF "EXITED 0" <<<"$text"; then
    echo "package: korvale $* did not reach the menu and end:" >&2
    echo "$text" >&2
    return 1
  fi
}

play_to_menu || status=1
cmp -s "$work/xdg/korvale/DEALREC" /usr/share/korvale/DEALREC \
  || { echo "package: the library was not copied to the play directory" >&2; status=1; }
theme=$(korvale --themes | awk 'NR == 1 {print $1}') || true
if [[ -z $theme ]]; then
  echo "package: korvale --themes lists no theme" >&2
  status=1
else
  play_to_menu --theme "$theme" || status=1
  cmp -s "$work/xdg/korvale/themes/$theme/DEALREC" "/usr/share/korvale/themes/$theme/DEALREC" \
    || { echo "package: the theme $theme was not copied to its play directory" >&2; status=1; }
  echo "package: played the default library and the theme $theme"
fi
unknown=0
korvale --theme no-such-theme 2>/dev/null || unknown=$?
((unknown == 2)) || { echo "package: an unknown theme gave status $unknown, not 2" >&2; status=1; }
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq korvale >/dev/null
if ((status)); then
  echo "package: the installed package is incomplete" >&2
  exit 1
fi
echo "package: installed, ran and removed"
