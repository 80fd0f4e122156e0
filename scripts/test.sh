#!/usr/bin/env bash
# Builds Orvandi with its tests and runs the whole test suite (windows
# offscreen). The tests are switched on whatever an earlier configuration
# left in build/ (scripts/run.sh builds without them), and a run that finds
# no tests fails. Runs on every core, or on CTEST_PARALLEL_LEVEL jobs when set.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check_floors.sh
scripts/build.sh -DORVANDI_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --no-tests=error -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout 300
