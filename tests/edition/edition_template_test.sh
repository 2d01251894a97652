#!/usr/bin/env bash
# A throwaway third edition, made the way the README says a new edition is made: its catalogue, here
# a copy of the English one with its header's program name changed, its other own files (if any),
# and one line in the list of editions. It must configure,
# build, and show exactly what the English program shows.
#
#   edition_template_test.sh SOURCE_DIR WORK_DIR ORVELTEN FILE_COUNT
#
# FILE_COUNT is the number of an edition's own files that the README gives.
set -euo pipefail
source_dir=$(realpath "$1") work=$(realpath -m "$2") english=$(realpath "$3") expected_count=$4
code=zz

rm -rf "$work"
mkdir -p "$work/tree"
tree="$work/tree"
# What the native build reads: the build files, the sources, the packaging and the licences. The
# browser build's texts come too, as an edition has some there.
for part in CMakeLists.txt cmake src po tools packaging web third_party LICENSE; do
  cp -R "$source_dir/$part" "$tree/"
done

# The English edition's own files, by their names: po/en.po, *_en.* and orvelten.*.
cd "$tree"
mapfile -t own < <({ echo po/en.po; find src packaging web -type f \( -name '*_en.*' -o -name 'orvelten.*' \); } | sort)
if [[ ${#own[@]} -ne $expected_count ]]; then
  echo "edition_template: an edition has ${#own[@]} files of its own, the README says $expected_count:" >&2
  printf '  %s\n' "${own[@]}" >&2
  exit 1
fi
for file in "${own[@]}"; do
  copy=${file//_en./_$code.}
  copy=${copy//orvelten./orvelt$code.}
  copy=${copy/#po\/en.po/po\/$code.po}
  cp "$file" "$copy"
done
# The catalogue's header names the program it makes.
sed -i "s/^\"X-Orvelt-Program: orvelten\\\\n\"$/\"X-Orvelt-Program: orvelt$code\\\\n\"/" "po/$code.po"
grep -q "X-Orvelt-Program: orvelt$code" "po/$code.po" ||
  { echo "edition_template: the copied catalogue's header names no orvelt$code" >&2; exit 1; }

# The one line in the list of editions.
list=cmake/sources.cmake
cp "$list" "$work/list.before"
sed -i "/^set(ORVELT_EDITIONS$/a\\  $code" "$list"
changed=$(diff "$work/list.before" "$list" | grep -c '^[<>]' || true)
if [[ $changed -ne 1 ]]; then
  echo "edition_template: adding the edition to $list changed $changed lines, not one" >&2
  exit 1
fi

# Configured and built without optimisation, only what the new program needs.
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$tree" -B "$work/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=None -DORVELT_TESTS=OFF \
  -DORVELT_SDL=OFF >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --target "orvelt$code" -j "${ORVELT_TEMPLATE_JOBS:-${ORVELT_JOBS:-4}}" >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }

# Its manual page, desktop entry and metainfo, made from the catalogue when the build was configured.
for file in packaging/orvelt$code.1 packaging/orvelt$code.desktop.in packaging/example.orvelt.orvelt$code.metainfo.xml; do
  [[ -s $work/build/$file ]] || { echo "edition_template: the build made no $file" >&2; exit 1; }
done
grep -q "^.TH ORVELTZZ 1" "$work/build/packaging/orvelt$code.1" ||
  { echo "edition_template: the manual page is not orvelt$code's" >&2; exit 1; }

# The same keys through both programs: the menu, an essay, item 6 and the exit.
keys='1\n                6\n0.5\n        0\n\n'
for program in "$english" "$work/build/orvelt$code"; do
  name=$(basename "$program")
  "$program" --headless --keys "$keys" --dump "$work/dump-$name" >"$work/$name.out" 2>&1 ||
    { echo "edition_template: $name ended with status $?" >&2; cat "$work/$name.out" >&2; exit 1; }
done
if ! diff -r "$work/dump-$(basename "$english")" "$work/dump-orvelt$code" >/dev/null; then
  echo "edition_template: orvelt$code does not show what $(basename "$english") shows" >&2
  exit 1
fi
echo "edition_template: orvelt$code, from ${#own[@]} files and one line, shows what $(basename "$english") shows"
