#!/usr/bin/env bash
# Builds Orvandi and starts it from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DORVANDI_BUILD_TESTS=OFF
exec build/src/orvandi "$@"
