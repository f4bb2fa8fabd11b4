#!/usr/bin/env bash
# Configures and builds one build directory:
#   build.sh DIR [cmake options...] [--target TARGET...]
# Warnings are errors unless an option says otherwise, so that run.sh and
# test.sh configure build/ alike and neither compiles what the other did.
# With targets, only they and what they need are built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
options=(-DPELKORA_WERROR=ON)
targets=()
while (($# > 0)); do
  if [[ $1 == --target ]]; then
    targets+=(--target "$2")
    shift 2
  else
    options+=("$1")
    shift
  fi
done
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" "${targets[@]}"
