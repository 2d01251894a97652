#!/usr/bin/env bash
# Builds the Debian package of both editions: orvelt_<version>_<arch>.deb, from a Release build
# with Debian's hardening flags, stripped, its Depends worked out by dpkg-shlibdeps.
#
#   tools/build-deb.sh [OUT_DIR]        default out/; the build tree is build-deb/
#
# ORVELT_DEB_BUILD_DIR chooses another build tree, ORVELT_DEB_JOBS the number of compile jobs (default ORVELT_JOBS),
# ORVELT_WERROR=ON makes warnings errors. Prints the package's path on its last line.
# Installs what building needs where it is missing (tools/install-deps.sh, and dpkg-dev through
# tools/install-package-deps.sh --build).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/out}"
build="${ORVELT_DEB_BUILD_DIR:-$root/build-deb}"
jobs="${ORVELT_DEB_JOBS:-${ORVELT_JOBS:-$(nproc)}}"

"$root/tools/install-deps.sh"
"$root/tools/install-package-deps.sh" --build
for tool in cmake cpack dpkg-buildflags dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "build-deb: $tool not found; tools/install-package-deps.sh installs it" >&2
    exit 1
  fi
done

umask 022
cd "$root"
# The same sources give the same package: every date in it is the last commit's.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)"
fi
export SOURCE_DATE_EPOCH

# Debian's compiler and linker flags, hardening included; CMake reads no CPPFLAGS of its own.
cxxflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
cppflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)"
ldflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"

generator=()
if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DORVELT_TESTS=OFF -DORVELT_SANITIZE=OFF -DORVELT_SDL=ON -DORVELT_WERROR="${ORVELT_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="$cxxflags $cppflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$jobs"

mkdir -p "$out"
out="$(cd "$out" && pwd)"
rm -rf "$build/_package"
(cd "$build" && cpack -G DEB -B "$build/_package" >/dev/null)
package="$(find "$build/_package" -maxdepth 1 -name 'orvelt_*.deb' -print -quit)"
if [[ -z "$package" ]]; then
  echo "build-deb: cpack made no package" >&2
  exit 1
fi
mv -f "$package" "$out/"
rm -rf "$build/_package"
echo "$out/$(basename "$package")"
