#!/usr/bin/env bash
# Sets up, builds and runs every test: unit, widget and end-to-end tests, a
# bounded run of the fuzz targets (metafile, listing file, settings file, one
# minute in all), then the unit and widget tests again under AddressSanitizer
# and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

# The benchmarks are built too, so they keep compiling as the code moves.
bash scripts/build.sh build -DPELKORA_BUILD_BENCH=ON
ctest --test-dir build --output-on-failure -j "$jobs"

PELKORA_FUZZ_SECONDS=60 bash fuzz/run-fuzz.sh

bash scripts/build.sh build-sanitize -DPELKORA_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L unit
