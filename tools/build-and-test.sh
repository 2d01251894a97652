#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test, in
# build folders of its own (build/ is the one tools/build-and-run.sh uses):
#   build-test/      g++, Release (the build a teacher gets), every test including the browser test;
#   build-sanitize/  clang, Debug, under AddressSanitizer and UndefinedBehaviorSanitizer, with the
#                    fuzz targets, each run from its corpus for a fixed seed and number of runs;
#   build-headless/  clang, RelWithDebInfo, without the window (-DORVELT_SDL=OFF).
# A pass that finds no test fails. ORVELT_JOBS sets the number of parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
tools/install-package-deps.sh  # lintian, the validators and ImageMagick of the package checks
jobs="${ORVELT_JOBS:-$(nproc)}"

# configure DIR COMPILER OPTION...: every cache option the pass relies on, given each time.
configure() {
  local dir="$1" compiler="$2"
  shift 2
  local generator=()
  [[ -f "$dir/CMakeCache.txt" ]] || generator=(-G Ninja)
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_CXX_COMPILER="$(command -v "$compiler")" \
    -DORVELT_TESTS=ON -DORVELT_WERROR=ON "$@" >/dev/null
}
build_and_run_tests() {
  local dir="$1"
  shift
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" "$@"
}

echo "== g++, Release"
configure build-test g++ -DCMAKE_BUILD_TYPE=Release -DORVELT_SDL=ON -DORVELT_SANITIZE=OFF -DORVELT_FUZZ=OFF
build_and_run_tests build-test

echo "== clang, Debug, AddressSanitizer and UndefinedBehaviorSanitizer"
configure build-sanitize clang++ -DCMAKE_BUILD_TYPE=Debug -DORVELT_SDL=ON -DORVELT_SANITIZE=ON -DORVELT_FUZZ=ON
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1 \
  build_and_run_tests build-sanitize --label-exclude web

echo "== clang, RelWithDebInfo, without the window"
configure build-headless clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELT_SDL=OFF -DORVELT_SANITIZE=OFF -DORVELT_FUZZ=OFF
build_and_run_tests build-headless --label-exclude web
