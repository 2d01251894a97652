#!/usr/bin/env bash
# The browser test, as CTest runs it: builds the browser edition, serves it from localhost and
# drives it in Debian's chromium against the native headless runs of the same keys (e2e.mjs), then
# checks the pages as a whole: the picture's size on several screens, accessibility, the download
# sizes (page-checks.mjs), and the pages as schools use them: no keyboard trap, a line when the
# program cannot start, installing and running offline (classroom-checks.mjs), and the site under Python's own web server:
# a rebuild arriving at once, a cache that mends itself, the whole site offline (site-checks.mjs);
# the live region while typing and in animations, the Sharp pixels switch, the version (reader-checks.mjs). Exits 77, which CTest reports as skipped, when chromium, node,
# Emscripten, playwright-core or axe-core is missing: tools/install-web-deps.sh installs them all.
#
#   run-web-e2e.sh ORVELTEN ORVELTNL WORK_DIR
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
orvelten="$1" orveltnl="$2" work="$3"
readonly skipped=77

missing=()
for tool in chromium node emcc; do command -v "$tool" >/dev/null || missing+=("$tool"); done
if command -v node >/dev/null && (($(node -p 'process.versions.node.split(".")[0]') < 20)); then
  missing+=("node 20 or later")
fi
for module in playwright-core axe-core; do
  [[ -f "$here/node_modules/$module/package.json" ]] || missing+=("$module in tests/web/node_modules")
done
if ((${#missing[@]})); then
  echo "SKIPPED: the browser test needs ${missing[*]} (tools/install-web-deps.sh installs them)"
  exit "$skipped"
fi

mkdir -p "$work"
if ! ORVELT_WEB_BUILD_DIR="$work/build" ORVELT_WERROR=ON "$root/tools/build-web.sh" "$work/site" >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  echo "the browser edition did not build (the whole log is $work/build.log)"
  exit 1
fi
# Asyncify prepares only the functions the list names: a list that is not the program's own could
# leave a waiting function out, and the page would stop where no session goes.
if ! ORVELT_JOBS="${ORVELT_JOBS:-4}" "$root/tools/asyncify-list.sh" --check >"$work/asyncify-list.log" 2>&1; then
  tail -n 40 "$work/asyncify-list.log"
  exit 1
fi
chromium="$(command -v chromium)"
node "$here/e2e.mjs" --site "$work/site" --orvelten "$orvelten" --orveltnl "$orveltnl" \
  --chromium "$chromium" --work "$work/runs"
node "$here/page-checks.mjs" --site "$work/site" --orvelten "$orvelten" --chromium "$chromium" \
  --work "$work/checks"
node "$here/classroom-checks.mjs" --site "$work/site" --orvelten "$orvelten" --chromium "$chromium" \
  --work "$work/classroom"
node "$here/reader-checks.mjs" --site "$work/site" --chromium "$chromium"
exec node "$here/site-checks.mjs" --site "$work/site" --orvelten "$orvelten" --chromium "$chromium" \
  --work "$work/site-checks"
