#!/usr/bin/env bash
# Builds the browser edition: a static folder with one page per edition (en/, nl/, de/) and a page
# that links them. Needs Debian's emscripten (tools/install-web-deps.sh installs it).
#
#   tools/build-web.sh [OUT_DIR]        default out/web; the build tree is build-web/
#
# ORVELT_WEB_BUILD_DIR chooses another build tree; ORVELT_WERROR=ON makes warnings errors.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/out/web}"
build="${ORVELT_WEB_BUILD_DIR:-$root/build-web}"

if ! command -v emcmake >/dev/null; then
  echo "build-web: emcmake not found; tools/install-web-deps.sh installs Emscripten" >&2
  exit 1
fi
# Debian's Emscripten runs its JavaScript tools on Debian's Node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

mkdir -p "$out"
out="$(cd "$out" && pwd)"
generator=()
if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
emcmake cmake -S "$root/web" -B "$build" "${generator[@]}" -DORVELT_WEB_OUT="$out" \
  -DORVELT_WERROR="${ORVELT_WERROR:-OFF}" >/dev/null
cmake --build "$build"
echo "build-web: $out/en/index.html, $out/nl/index.html and $out/de/index.html"
