#!/usr/bin/env bash
# Sets up, builds and runs the benchmarks; "bench.sh startup [RUNS [FOLDER]]"
# times the program's start-up (in FOLDER, or an empty one) against a minimal
# Qt window instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DPELKORA_BUILD_BENCH=ON -DPELKORA_BUILD_TESTS=OFF
if [[ "${1:-}" == startup ]]; then
  shift
  exec bench/startup.sh build-bench/src/pelkora build-bench/bench/pelkora_minimal_window \
    build-bench/bench/pelkora_startup_bench "$@"
fi
exec build-bench/bench/pelkora_bench "$@"
