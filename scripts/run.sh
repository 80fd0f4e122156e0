#!/usr/bin/env bash
# Builds Orvandi and starts it from the build folder. On the first start a
# settings file naming the bundled database and Astrolog is written next to
# the program (an existing one is never replaced).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DORVANDI_BUILD_TESTS=OFF
build/src/orvandi_default_ini
exec build/src/orvandi "$@"
