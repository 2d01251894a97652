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

exec "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh" --no-install-recommends "${packages[@]}"
