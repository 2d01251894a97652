#!/usr/bin/env bash
# Installs what the browser edition and its browser test need: Debian's emscripten and chromium
# (never a browser download of its own), and from npm, as locked in tests/web/package-lock.json,
# into tests/web/node_modules: playwright-core, which drives chromium, and axe-core, which checks
# the pages for accessibility.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sudo=()
if [[ "$(id -u)" -ne 0 ]]; then sudo=(sudo); fi

missing=()
command -v emcc >/dev/null || missing+=(emscripten)
command -v chromium >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
# The texts are made from the catalogues on this machine, by a generator built with its own compiler.
command -v c++ >/dev/null || missing+=(g++)
command -v msgexec >/dev/null || missing+=(gettext)
[[ -f /usr/include/gettext-po.h ]] || missing+=(libgettextpo-dev)
if ((${#missing[@]})); then
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Playwright drives the system's chromium; it must not fetch one.
cd "$root/tests/web"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
