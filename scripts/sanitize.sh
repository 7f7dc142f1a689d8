#!/usr/bin/env bash
# Builds KORVALE with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the unit tests under them: the first report stops the
# test that made it, and the run fails. The end-to-end tests stay on the
# normal build (scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_packages.sh cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev \
  libdds-dev

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALE_SANITIZE=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-asan -j2

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j2 -E '^(e2e\.|tools\.export_other_reader$)'
