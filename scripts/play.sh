#!/usr/bin/env bash
# Builds KORVALE and starts it on the shipped deal library. Game files and
# saved positions are kept in play/ (created on first use), never in the
# source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
mkdir -p play
for file in DEALREC AWARDS MISCDATA COMMENT LIBRARY.PBN VOVOZOZI.LST; do
  # The library and the help text are refreshed from data/ unless the copy
  # in play/ is newer.
  if [[ -f data/$file && ! play/$file -nt data/$file ]]; then
    cp data/$file play/$file
  fi
done
cd play
exec ../build/korvale
