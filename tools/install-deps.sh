#!/usr/bin/env bash
# Installs the Debian packages ORVELT needs, where they are missing.
#
#   tools/install-deps.sh          what building and running the program need
#   tools/install-deps.sh --test   that, and what the tests need as well
#
# As root it installs them with apt-get; as anyone else through sudo, or, without sudo, it names
# them and fails.
set -euo pipefail

# Building and running (gettext: msgfmt, msgmerge; libgettextpo reads the catalogues).
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libgif-dev libcairo2-dev libfreetype-dev fonts-dejavu-core gettext libgettextpo-dev)
# The tests: the second compiler with its sanitizers, GoogleTest, an X server of their own, and
# a window manager for full screen, what types into the window and photographs it, the X libraries
# that the pointer probe reads the pointer through, OpenSSL's SHA-256 for the golden record, and
# what reads the printed handouts.
test_packages=(clang libgtest-dev xvfb openbox xdotool imagemagick libx11-dev libxfixes-dev libssl-dev poppler-utils)

case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: tools/install-deps.sh [--test]" >&2; exit 2 ;;
esac

exec "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh" "${packages[@]}"
