#!/usr/bin/env bash
# Builds a deal library in shards under GNU parallel: N processes each solve
# every N-th deal (korvale-library --solve-only K/N) into a solved file of
# their own, on this machine's cores or on the hosts of --sshlogin; the shard
# files are then merged into the store and a last run, which solves nothing
# new, writes the library. The result is byte for byte that of one process.
#
#   scripts/library_parallel.sh --shards N --store FILE [--jobs J]
#       [--sshlogin HOSTS] [--bin PROGRAM] [--nice] -- generate ARGS... --out DIR
#
# FILE is the solved store: read by every shard (so a build resumes), and
# extended with every shard's results. --jobs (default N) caps the shards
# run at once on each host. With --sshlogin (GNU parallel's list, ":" being
# this machine) the program, the theme files and the store are copied to a
# scratch directory on each host and the shard files copied back, so run
# this from the repository root with relative paths; each host needs the
# DDS library installed. --nice runs the shards at the lowest priority.
set -euo pipefail

shards=0 store="" jobs="" sshlogin="" bin=build/korvale-library nice=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --shards) shards=$2; shift 2 ;;
    --store) store=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --sshlogin) sshlogin=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --nice) nice=(nice -n 19); shift ;;
    --) shift; break ;;
    *) echo "library_parallel.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [[ ! $shards =~ ^[0-9]+$ ]] || ((shards < 2 || shards > 64)) || [[ -z $store || $# -eq 0 ]]; then
  echo "usage: library_parallel.sh --shards N (2-64) --store FILE [--jobs J]" \
       "[--sshlogin HOSTS] [--bin PROGRAM] [--nice] -- generate ARGS... --out DIR" >&2
  exit 2
fi
command -v parallel >/dev/null || { echo "library_parallel.sh: GNU parallel is not installed" >&2; exit 1; }

# The shards write no library: the arguments without --out DIR.
shard_args=()
for ((i = 1; i <= $#; ++i)); do
  if [[ ${!i} == --out ]]; then ((++i)); continue; fi
  shard_args+=("${!i}")
done

touch "$store"
options=(--halt now,fail=1 --jobs "${jobs:-$shards}")
if [[ -n $sshlogin ]]; then
  options+=(--sshlogin "$sshlogin" --workdir ... --basefile "$bin" --basefile "$store"
            --return "$store.{}" --cleanup)
  for theme in data/themes/*.theme; do options+=(--basefile "$theme"); done
fi
parallel "${options[@]}" -q "${nice[@]}" "$bin" "${shard_args[@]}" --quiet \
  --solve-only "{}/$shards" --solved "$store.{}" --solved "$store" ::: $(seq 0 $((shards - 1)))

# Lines are independent, so concatenation merges the stores (each file's
# last line ended, should a killed shard have cut it off).
for ((k = 0; k < shards; ++k)); do
  if [[ -f $store.$k ]]; then
    sed -e '$a\' "$store.$k" >> "$store"
    rm "$store.$k"
  fi
done
exec "${nice[@]}" "$bin" "$@" --solved "$store"
