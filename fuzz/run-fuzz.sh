#!/usr/bin/env bash
# Builds the metafile fuzzer with clang in its own build directory and runs
# it for a bounded time over the seed corpus and the metafile fixtures.
# Exits non-zero when the fuzzer finds a crash, a hang or a leak; the input
# that caused it is left in the build directory's fuzz-artifacts/.
#
# PELKORA_FUZZ_SECONDS sets the run time (default 60),
# PELKORA_FUZZ_BUILD_DIR the build directory (default build-fuzz).
set -euo pipefail

fuzz_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$fuzz_dir")
build=${PELKORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${PELKORA_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELKORA_BUILD_FUZZ=ON -DPELKORA_BUILD_TESTS=OFF
cmake --build "$build" --target metafile_fuzzer

# New inputs go to a working corpus so the committed seeds stay as they are.
corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
mkdir -p "$corpus" "$artifacts"

QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$fuzz_dir/lsan.supp" \
  "$build/fuzz/metafile_fuzzer" \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
  -dict="$fuzz_dir/wmf.dict" -artifact_prefix="$artifacts/" \
  "$corpus" "$fuzz_dir/corpus" "$root/tests/fixtures/wmf"
