#!/usr/bin/env bash
# Builds and runs the benchmarks (Release): one executable per source of
# bench/, each given the arguments of this script. Exits 0 when every
# benchmark ran, 1 when one failed or was not built (after running the rest).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DORVANDI_BUILD_TESTS=OFF -DORVANDI_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
failed=()
for src in bench/*.cpp; do
  name=$(basename "$src" .cpp)
  if ! "build-bench/bench/$name" "$@"; then
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Benchmarks that failed: ${failed[*]}" >&2
  exit 1
fi
