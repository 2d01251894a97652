#!/usr/bin/env bash
# Installs the Debian packages that the Debian package and its checks need, where they are missing.
#
#   tools/install-package-deps.sh           building the package and checking it (the test command)
#   tools/install-package-deps.sh --build   building the package only (tools/build-deb.sh)
#
# Building: dpkg-dev (dpkg-buildflags, dpkg-shlibdeps) and file. Checking: lintian, the validators
# of desktop entries (desktop-file-utils) and of AppStream metainfo (appstream), man-db and col
# (bsdextrautils) for the manual pages, and ImageMagick, which makes the icons (tools/make-icons.sh).
# Running the program needs none of them. As root it installs them with apt-get; as anyone else
# through sudo, or, without sudo, it names them and fails.
set -euo pipefail

packages=(dpkg-dev file)
check_packages=(lintian desktop-file-utils appstream man-db bsdextrautils imagemagick)
case "${1:-}" in
  "") packages+=("${check_packages[@]}") ;;
  --build) ;;
  *) echo "usage: tools/install-package-deps.sh [--build]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

sudo=()
if [[ "$(id -u)" -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root with: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]} through sudo" >&2
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
