#!/usr/bin/env bash
# Installs what is missing, builds both editions and starts the English one.
# Any arguments go to the program (for example --fullscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVELT_TESTS=OFF >/dev/null
cmake --build build --target orvelten orveltnl
exec build/orvelten "$@"
