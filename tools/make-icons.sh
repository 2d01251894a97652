#!/usr/bin/env bash
# Makes the program's icon from its own picture: the light clock at rest of item 6 (beta = 0.5),
# drawn by the headless runner, cropped to the clock and scaled with ImageMagick to the usual
# hicolor sizes. Lines are thickened before scaling down so that they stay visible when small.
#
#   tools/make-icons.sh ORVELTEN [OUT_DIR]     default OUT_DIR: packaging/icons
#
# Writes OUT_DIR/<N>x<N>/orvelt.png. The icons are committed; run this again when the picture of
# item 6 changes (the package_icons test says so).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:?usage: tools/make-icons.sh ORVELTEN [OUT_DIR]}"
out="${2:-$root/packaging/icons}"
if ! command -v convert >/dev/null || ! command -v identify >/dev/null; then
  echo "make-icons: ImageMagick's convert not found; tools/install-package-deps.sh installs it" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The first space-bar wait of item 6 shows the symmetric light clock at rest; then the keys run out.
status=0
"$program" --headless --keys '6\n0.5\n' --dump "$work/dump" || status=$?
if [[ $status -ne 3 || ! -f "$work/dump/0003.png" ]]; then
  echo "make-icons: the headless run did not stop at the light clock (status $status)" >&2
  exit 1
fi

# The clock's diamond spans x 264..376, y 129..240 on the 640x480 screen; the square around it
# keeps its axis and light ray. Doubled first so that thickening is fine-grained.
convert "$work/dump/0003.png" -crop 128x128+256+120 +repage -filter point -resize 200% "$work/clock.png"
convert "$work/clock.png" -morphology Dilate Square:1 "$work/thin.png"
convert "$work/clock.png" -morphology Dilate Disk:3 "$work/bold.png"

# No time stamps in the files, so the same picture gives the same bytes.
png=(-define png:exclude-chunks=date,time -strip)
for size in 16 22 24 32 48 64 128 256; do
  source="$work/bold.png"
  ((size >= 128)) && source="$work/thin.png"
  mkdir -p "$out/${size}x${size}"
  convert "$source" -filter Box -resize "${size}x${size}" "${png[@]}" "PNG32:$out/${size}x${size}/orvelt.png"
done
echo "make-icons: $out"
