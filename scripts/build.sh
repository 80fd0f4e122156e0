#!/usr/bin/env bash
# Configures and builds Orvandi into build/ with the options given (for
# example -DORVANDI_BUILD_TESTS=ON). Options not given keep the value the
# last configuration left in CMake's cache: callers name what they need.
# Builds on every core, or on CMAKE_BUILD_PARALLEL_LEVEL jobs when set.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
