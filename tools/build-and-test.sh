#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
# once with g++, once with clang under AddressSanitizer and UndefinedBehaviorSanitizer (the browser
# test, which does not run native code of ours, only in the first pass).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/install-package-deps.sh  # lintian, the validators and ImageMagick of the package checks
jobs=$(nproc)

cmake -S . -B build -G Ninja -DORVELT_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DORVELT_WERROR=ON -DORVELT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --label-exclude web
