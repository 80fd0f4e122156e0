#!/usr/bin/env bash
# Builds Orvandi and runs the whole test suite (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check_floors.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
