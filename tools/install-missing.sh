#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, with apt-get: as root directly,
# as anyone else through sudo, or, without sudo, it names them and fails. The install scripts of
# the program, its tests and its package share it.
#
#   tools/install-missing.sh [--no-install-recommends] PACKAGE...
set -euo pipefail

apt_options=()
if [[ "${1:-}" == --no-install-recommends ]]; then
  apt_options+=("$1")
  shift
fi

missing=()
for p in "$@"; do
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
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${apt_options[@]}" "${missing[@]}"
