#!/usr/bin/env bash
# Installs what building and running need, builds both editions in build/ and starts the English
# one. Any arguments go to the program (for example --fullscreen). Afterwards `cmake --install build`
# installs it. ORVELT_JOBS sets the number of compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

# Every option this build relies on is set here, whatever an earlier configuration left in build/.
generator=()
[[ -f build/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DORVELT_SDL=ON -DORVELT_TESTS=OFF \
  -DORVELT_WERROR=OFF -DORVELT_SANITIZE=OFF >/dev/null
# The manual pages and the other installed files too, so that `cmake --install build` works next.
cmake --build build -j "${ORVELT_JOBS:-$(nproc)}" --target orvelten orveltnl orvelt_packaging_files
exec build/orvelten "$@"
