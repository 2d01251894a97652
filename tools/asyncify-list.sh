#!/usr/bin/env bash
# Writes web/asyncify-only.txt anew: the functions of the browser edition that can be on the stack
# while the page waits, the only ones Asyncify prepares. Builds every edition with its function
# names (in a build tree of its own) and walks their call graphs (tools/asyncify_waiters.py).
# Run it after changing what waits or what calls a wait; the browser test shows a page that stops.
#
#   tools/asyncify-list.sh            ORVELT_JOBS sets the number of compile jobs
#   tools/asyncify-list.sh --check    only says whether the list is the program's (exit 1 if not)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$root/web" -B "$work/build" -DORVELT_WEB_OUT="$work/site" -DORVELT_WEB_FUNCTION_NAMES=ON >/dev/null
cmake --build "$work/build" -j "${ORVELT_JOBS:-$(nproc)}" >/dev/null
programs=()
for wasm in "$work"/site/*/index.wasm; do
  wasm-dis "$wasm" -o "$wasm.wat"
  programs+=("$wasm.wat")
done
python3 "$root/tools/asyncify_waiters.py" "${programs[@]}" >"$work/asyncify-only.txt"
if [[ "${1:-}" == --check ]]; then
  if ! diff -u "$root/web/asyncify-only.txt" "$work/asyncify-only.txt"; then
    echo "asyncify-list: web/asyncify-only.txt is not the program's list; tools/asyncify-list.sh writes it"
    exit 1
  fi
  exit 0
fi
cp "$work/asyncify-only.txt" "$root/web/asyncify-only.txt"
echo "asyncify-list: $(wc -l <"$root/web/asyncify-only.txt") functions in web/asyncify-only.txt"
