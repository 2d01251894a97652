#!/usr/bin/env bash
# Installs the Debian packages ORVELT needs to build and test, where they are missing.
# Run as root (or through sudo); prints what it would install otherwise.
set -euo pipefail
packages=(cmake ninja-build g++ clang pkg-config libsdl2-dev libpng-dev libgtest-dev)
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
apt-get install -y -qq "${missing[@]}"
