#!/usr/bin/env bash
# Builds Tavik Run and runs every test; installs what it needs first on Debian.
# Also builds and runs the tests once under AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every fuzzer for a few seconds on its corpus (clang's libFuzzer), so a known input that
# crashes fails the run.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
if [ "${TAVIK_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVIK_SANITIZE=ON > /dev/null
  cmake --build build-sanitize -j "$jobs"
  (cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
fi
if [ "${TAVIK_SKIP_FUZZ:-0}" != 1 ]; then
  CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_FUZZ=ON > /dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzzers
  TAVIK_FUZZ_SEED=1 fuzz/run.sh "${TAVIK_FUZZ_SECONDS:-5}"
fi
