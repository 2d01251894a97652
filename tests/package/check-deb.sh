#!/usr/bin/env bash
# The Debian package, as CI and a teacher get it: tools/build-deb.sh builds it, lintian finds
# nothing to report, its Depends name the libraries the programs link, and unpacked into a scratch
# folder its programs run headless and write the same dumps as the build tree's.
#
#   check-deb.sh SCRATCH_DIR ORVELTEN ORVELTNL ORVELTDE   exit 77 when a packaging tool is missing
set -euo pipefail

scratch="${1:?usage: check-deb.sh SCRATCH_DIR ORVELTEN ORVELTNL ORVELTDE}"
declare -A built=([orvelten]="${2:?}" [orveltnl]="${3:?}" [orveltde]="${4:?}")
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-buildflags lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool not found (tools/install-package-deps.sh installs it)"
    exit 77
  fi
done

rm -rf "$scratch/out" "$scratch/root" "$scratch/dumps"
mkdir -p "$scratch"
package="$(ORVELT_DEB_BUILD_DIR="$scratch/build" ORVELT_DEB_JOBS="${ORVELT_DEB_JOBS:-4}" \
  "$root/tools/build-deb.sh" "$scratch/out" | tail -n 1)"
version="$(sed -n 's/^project(orvelt VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[[ "$(basename "$package")" == "orvelt_${version}_$(dpkg --print-architecture).deb" ]] || {
  echo "FAIL: the package is named $(basename "$package")"
  exit 1
}
echo "package: $package"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every tag lintian knows, at every level but the experimental ones: none may show.
report="$(lintian --info --display-level '>=pedantic' "$package" 2>/dev/null)" || true
if [[ -n "$report" ]]; then fail "lintian reports:"; echo "$report"; fi

depends="$(dpkg-deb --field "$package" Depends)"
echo "Depends: $depends"
depended="$(sed 's/ ([^)]*)//g; s/, /\n/g; s/ | /\n/g' <<<"$depends")"  # the package names, one a line

dpkg-deb -x "$package" "$scratch/root"
# package_of SONAME: the installed package that holds the library the loader finds for SONAME
# (dpkg knows a file by the path its package gives, /lib or /usr/lib, link or target).
package_of() {
  local path candidate
  path="$(ldconfig -p | awk -v so="$1" '$1 == so && !found { print $NF; found = 1 }')"
  for candidate in "$path" "${path#/usr}" "/usr${path#/usr}" "$(readlink -f "$path")"; do
    dpkg -S "$candidate" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return 0
  done
  return 0
}
# Every shared library the programs load comes from a package that Depends names.
for program in orvelten orveltnl orveltde; do
  for soname in $(readelf -d "$scratch/root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    owner="$(package_of "$soname")"
    grep -qxF "$owner" <<<"$depended" || fail "Depends does not name $owner, which holds $soname"
  done
done
# The faces the worksheet loads from their files.
grep -qxF fonts-dejavu-core <<<"$depended" || fail "Depends does not name fonts-dejavu-core, the worksheet's faces"
keys='6\n0.5\n        \n\n'
for program in orvelten orveltnl orveltde; do
  installed="$scratch/root/usr/bin/$program"
  file -b "$installed" | grep -q ', stripped' || fail "$program in the package is not stripped"
  status=0
  "$installed" --headless --keys "$keys" --dump "$scratch/dumps/$program-package" || status=$?
  [[ $status -eq 0 ]] || fail "the packaged $program ended with status $status"
  "${built[$program]}" --headless --keys "$keys" --dump "$scratch/dumps/$program-build" || true
  diff -r "$scratch/dumps/$program-build" "$scratch/dumps/$program-package" >/dev/null ||
    fail "the packaged $program's dumps differ from the build tree's"
  [[ -f "$scratch/dumps/$program-package/0010.png" ]] || fail "the packaged $program wrote too few dumps"
done

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "package: lintian clean, Depends from shlibdeps, the unpacked programs dump as the build tree's"
