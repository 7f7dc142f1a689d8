#!/usr/bin/env bash
# Installs what building and testing KORVALE needs on a Debian machine, then
# configures and builds it. Packages already present are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_packages.sh cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev \
  libdds-dev tmux procps mandoc socat parallel

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
