#!/usr/bin/env bash
# Sets up, builds and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DPELKORA_BUILD_BENCH=ON -DPELKORA_BUILD_TESTS=OFF
exec build-bench/bench/pelkora_bench "$@"
