#!/usr/bin/env bash
# Builds KORVALE and starts it on the shipped deal library, or with a theme
# name on that theme's library (data/themes/NAME). Game files and saved
# positions are kept in play/ (play/NAME/ for a theme, created on first
# use), never in the source tree.
#
#   scripts/play.sh [THEME]
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=data
play_dir=play
if [[ $# -gt 0 ]]; then
  # A built theme library plays even when its constraint file has since been
  # renamed for the next rebuild.
  if [[ ! $1 =~ ^[A-Za-z0-9_-]+$ ||
        ( ! -f data/themes/$1.theme && ! -f data/themes/$1/DEALREC ) ]]; then
    echo "play.sh: no theme \"$1\" (the themes are data/themes/*.theme)" >&2
    exit 2
  fi
  if [[ ! -f data/themes/$1/DEALREC ]]; then
    echo "play.sh: the theme \"$1\" is not built yet:" >&2
    echo "  build/korvale-library generate --theme $1 --deals 200 --seed 1 --out data/themes/$1" >&2
    exit 1
  fi
  source_dir=data/themes/$1
  play_dir=play/$1
fi
bash scripts/setup.sh >/dev/null
mkdir -p "$play_dir"
for file in DEALREC AWARDS MISCDATA COMMENT LIBRARY.PBN VOVOZOZI.LST; do
  # The library (a theme's own, if one is named) and the help text are
  # refreshed from data/ unless the copy in the play directory is newer.
  from=$source_dir/$file
  [[ $file == VOVOZOZI.LST ]] && from=data/$file
  if [[ -f $from && ! $play_dir/$file -nt $from ]]; then
    cp "$from" "$play_dir/$file"
  fi
done
cd "$play_dir"
exec "$OLDPWD/build/korvale"
