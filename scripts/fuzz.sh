#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each in turn
# for SECONDS (default 60), starting from its seed corpus in
# tests/fuzz/corpus/NAME. New inputs go to build-fuzz/corpus/NAME, crashes
# to build-fuzz/crashes/. Prints the executions of each target and exits
# non-zero when any target crashed.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh needs clang: apt-get install clang" >&2
  exit 1
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKORVALE_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j2 --target fuzz_targets

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in tests/fuzz/*_fuzz.cc; do
    name=$(basename "$source" .cc)
    [[ -x build-fuzz/fuzz/$name ]] && targets+=("$name")
  done
fi

mkdir -p build-fuzz/crashes
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=0
summary=()
for name in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [[ -d tests/fuzz/corpus/$name ]] && seeds=("tests/fuzz/corpus/$name")
  log=build-fuzz/$name.log
  echo "== $name: $seconds s"
  status=0
  "build-fuzz/fuzz/$name" "$corpus" "${seeds[@]}" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$name-" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if ((status != 0)); then
    failed=1
    summary+=("$name: $runs executions, CRASHED (see $log)")
    grep -m1 -E "ERROR|runtime error|deadly signal" "$log" || true
  else
    summary+=("$name: $runs executions, no crash")
  fi
done
printf '%s\n' "${summary[@]}"
exit "$failed"
