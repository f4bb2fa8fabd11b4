#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build directory and runs
# each for a bounded time: the metafile renderer over its seed corpus and the
# metafile fixtures, the listing-file reader over the listing fixtures, and
# the settings-file loading over its seeds. Exits non-zero when a target
# finds a crash, a hang, a leak or a broken round trip; the input that caused
# it is left in the build directory's fuzz-artifacts/.
#
# PELKORA_FUZZ_SECONDS sets the total run time (default 60): half for the
# metafile renderer, a quarter for each of the others.
# PELKORA_FUZZ_BUILD_DIR sets the build directory (default build-fuzz).
set -euo pipefail

fuzz_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$fuzz_dir")
build=${PELKORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${PELKORA_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELKORA_BUILD_FUZZ=ON -DPELKORA_BUILD_TESTS=OFF -DPELKORA_WERROR=ON
cmake --build "$build" --target metafile_fuzzer listing_fuzzer settings_fuzzer

artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"

# run NAME SECONDS [libFuzzer options and seed folders...]; new inputs go to
# the first folder, a working corpus, so the committed seeds stay as they are.
run() {
  local name=$1 time=$2
  shift 2
  mkdir -p "$build/fuzz-corpus/$name"
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$fuzz_dir/lsan.supp" \
    "$build/fuzz/${name}_fuzzer" \
    -max_total_time="$time" -timeout=20 -rss_limit_mb=2048 -artifact_prefix="$artifacts/$name-" \
    "$build/fuzz-corpus/$name" "$@"
}

run metafile $((seconds / 2)) -dict="$fuzz_dir/wmf.dict" "$fuzz_dir/corpus" "$root/tests/fixtures/wmf"
run listing $((seconds / 4)) "$root/tests/fixtures/listing"
run settings $((seconds / 4)) "$fuzz_dir/settings-corpus"
