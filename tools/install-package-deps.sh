#!/usr/bin/env bash
# Installs what the package and its checks need, where it is missing: dpkg-dev (dpkg-shlibdeps,
# dpkg-buildflags), lintian, the validators of desktop entries (desktop-file-utils) and of AppStream
# metainfo (appstream), man-db and col (bsdextrautils) for the manual pages, file, and ImageMagick,
# which makes the icons (tools/make-icons.sh). Running the program needs none of them.
set -euo pipefail
packages=(dpkg-dev lintian desktop-file-utils appstream man-db bsdextrautils file imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
