#!/usr/bin/env bash
# The committed icons are still the program's own picture: made again from the headless runner's
# light clock by tools/make-icons.sh, every size matches pixel for pixel.
#
#   check-icons.sh ORVELTEN        exit 77 when ImageMagick is not installed
set -euo pipefail

program="${1:?usage: check-icons.sh ORVELTEN}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if ! command -v convert >/dev/null || ! command -v compare >/dev/null; then
  echo "SKIP: ImageMagick not found (tools/install-package-deps.sh installs it)"
  exit 77
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$root/tools/make-icons.sh" "$program" "$scratch" >/dev/null
status=0
for made in "$scratch"/*/orvelt.png; do
  size="$(basename "$(dirname "$made")")"
  committed="$root/packaging/icons/$size/orvelt.png"
  differing="$(compare -metric AE "$committed" "$made" null: 2>&1)" || true
  if [[ "$differing" != 0 ]]; then
    echo "FAIL: packaging/icons/$size/orvelt.png differs from the program's picture ($differing pixels);"
    echo "      run tools/make-icons.sh build/orvelten and commit packaging/icons"
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "icons: every size matches the program's picture"
exit $status
