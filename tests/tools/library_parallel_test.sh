#!/usr/bin/env bash
# A small library built in two shards under GNU parallel on this machine is
# byte for byte the library of one process, and a second sharded build from
# the merged store solves nothing again.
#   library_parallel_test.sh PROGRAM SOURCE_DIR WORK_DIR
set -euo pipefail
program=$1 source_dir=$2 work=$3
command -v parallel >/dev/null || { echo "GNU parallel is not installed: skipped"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
build=(generate --deals 6 --seed 3 --layouts 3)

"$program" "${build[@]}" --out "$work/single" --quiet
bash "$source_dir/scripts/library_parallel.sh" --shards 2 --store "$work/store.txt" \
  --bin "$program" -- "${build[@]}" --out "$work/sharded" --quiet
for file in DEALREC AWARDS MISCDATA COMMENT LIBRARY.PBN; do
  cmp "$work/single/$file" "$work/sharded/$file"
done
# Every deal solved once, by its shard (shard 0 boards 1, 3, 5, then shard
# 1 the others; the last run, had it solved them, would go in board order),
# and the shard files merged away.
deals=$(tr -d '\r' < "$work/single/LIBRARY.PBN" | sed -n 's/^\[Deal "\(.*\)"\]/\1/p')
expected=$(awk 'NR % 2 == 1' <<< "$deals"; awk 'NR % 2 == 0' <<< "$deals")
if [[ $(cut -d'|' -f1 "$work/store.txt") != "$expected" ]]; then
  echo "the store does not hold the deals as the shards solve them:"
  cut -d'|' -f1 "$work/store.txt"
  exit 1
fi
[[ ! -e $work/store.txt.0 && ! -e $work/store.txt.1 ]] || { echo "shard files left behind"; exit 1; }

bash "$source_dir/scripts/library_parallel.sh" --shards 2 --store "$work/store.txt" \
  --bin "$program" -- "${build[@]}" --out "$work/again" --quiet
[[ $(wc -l < "$work/store.txt") -eq 6 ]] || { echo "a resumed build solved deals again"; exit 1; }
cmp "$work/single/AWARDS" "$work/again/AWARDS"
echo "two shards under GNU parallel: the same library as one process"
