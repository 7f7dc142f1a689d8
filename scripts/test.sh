#!/usr/bin/env bash
# Builds KORVALE and runs every test: unit tests on fake devices, the
# library builder's tests and the end-to-end tests in a real terminal (tmux).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir build --output-on-failure -j2
