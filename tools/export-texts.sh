#!/usr/bin/env bash
# Moves editions' texts from C++ struct initialisers (src/text/*_xx.cpp) into gettext catalogues:
# writes po/<code>.po for each code given and po/orvelt.pot from the English. Used once per edition
# (and again when a branch brings texts as new C++ fields): afterwards the .cpp files go.
#
#   tools/export-texts.sh [--from DIR | --commit REV] [--out DIR] [--merge] CODE...
#
# --merge: the entries the catalogues already have win; only new ones (a new edition, new fields)
# come from the C++ texts. That is the way at a merge, when a branch brings C++ texts written before
# the catalogues' own changes.
# The texts are read from DIR (default: this tree's src/text), or from src/text at commit REV. The
# English texts (*_en.cpp) are always linked: they give the msgids. The texts of an edition's other
# files (packaging/orveltxx.*, packaging/man/orveltxx.1.in, web/page_texts_xx.cmake) are read from
# this tree while they are there, or with --commit from REV where it has them. Needs g++, libgettextpo, gettext's msgcat and python3.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
from="$root/src/text" commit="" out="$root/po" merge=0 files_root="$root"
while [[ $# -gt 0 ]]; do
  case "$1" in
    --from) from=$(realpath "$2"); shift 2 ;;
    --commit) commit=$2; shift 2 ;;
    --out) out=$(realpath -m "$2"); shift 2 ;;
    --merge) merge=1; shift ;;
    -*) echo "usage: tools/export-texts.sh [--from DIR | --commit REV] [--out DIR] CODE..." >&2; exit 2 ;;
    *) break ;;
  esac
done
[[ $# -gt 0 ]] || { echo "usage: tools/export-texts.sh [--from DIR | --commit REV] [--out DIR] CODE..." >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -n $commit ]]; then
  mkdir -p "$work/legacy"
  for file in $(git -C "$root" ls-tree --name-only "$commit" src/text/); do
    [[ $file == *_??.cpp ]] && git -C "$root" show "$commit:$file" >"$work/legacy/$(basename "$file")"
  done
  # Sheet texts older than the inputs' list gave a run's inputs as one line: that line, as the list's
  # one element.
  for file in "$work"/legacy/worksheet_texts_??.cpp; do
    [[ -f $file ]] && sed -E -i 's/^( *\{[0-9]+, "[^"]*", )("[^"]*")\},$/\1{\2}},/' "$file"
  done
  from="$work/legacy"
  # The edition's other files as they are at REV too, beside this tree's shared templates.
  files_root="$work/files_root"
  mkdir -p "$files_root/packaging/man" "$files_root/web" "$files_root/po"
  for file in packaging/orvelt.desktop.in packaging/orvelt.metainfo.xml.in packaging/man/orvelt.1.in; do
    cp "$root/$file" "$files_root/$file"
  done
  [[ -f $root/po/en.po ]] && cp "$root/po/en.po" "$files_root/po/en.po"
  for file in $(git -C "$root" ls-tree -r --name-only "$commit" packaging/ web/); do
    if [[ $file =~ ^packaging/orvelt[a-z][a-z]\.(desktop|metainfo\.xml)\.in$ || $file =~ ^packaging/man/orvelt[a-z][a-z]\.1\.in$ ||
          $file =~ ^web/page_texts_[a-z][a-z]\.cmake$ ]]; then
      git -C "$root" show "$commit:$file" >"$files_root/$file"
    fi
  done
fi
codes=(en)
for code in "$@"; do [[ $code == en ]] || codes+=("$code"); done
# The parts of an edition's C++ texts: every *_en.cpp there (catalogue, shell_texts, ...).
parts=()
for file in "$from"/*_en.cpp; do
  part=$(basename "$file" _en.cpp)
  parts+=("$part")
done
[[ ${#parts[@]} -gt 0 ]] || { echo "export-texts: no C++ texts (*_en.cpp) in $from" >&2; exit 1; }
sources=() registry="$work/registry.cpp"
{
  echo '#include <string>'
  echo '#include <vector>'
  echo '#include "text/catalogue.h"'
  echo '#include "platform/sheet_texts.h"'
  echo 'namespace orvelt {'
  echo 'struct LegacyEdition { std::string code; const TextCatalogue& (*catalogue)(); const SheetTexts& (*sheet)(); };'
  for code in "${codes[@]}"; do
    echo "const TextCatalogue& catalogue_$code(); const SheetTexts& worksheetTexts_$code();"
  done
  echo 'std::vector<LegacyEdition> legacyEditions() { return {'
  for code in "${codes[@]}"; do echo "  {\"$code\", &catalogue_$code, &worksheetTexts_$code},"; done
  echo '}; }'
  echo '}'
} >"$registry"
objects=()
for code in "${codes[@]}"; do
  # The edition's struct names declared extern, so that its definitions are seen from the export
  # whether or not the text headers of this tree name them.
  suffix="$(tr a-z A-Z <<<"${code:0:1}")${code:1}"
  declare="$work/declare_$code.h"
  {
    echo '#include "text/catalogue.h"'
    echo '#include "text/worksheet_texts.h"'
    echo 'namespace orvelt {'
    for pair in ShellTexts:shellTexts PageTexts:pageTexts SpacetimeTexts:spacetimeTexts \
                LightClockTexts:lightClockTexts DilatationTexts:dilatationTexts WatchingTexts:watchingTexts \
                TwinTexts:twinTexts CommandLineTexts:commandLineTexts SheetTexts:worksheetTexts; do
      echo "extern const ${pair%%:*} ${pair#*:}$suffix;"
    done
    echo '}'
  } >"$declare"
  for part in "${parts[@]}"; do
    file="$from/${part}_$code.cpp"
    [[ -f $file ]] || { echo "export-texts: $file is missing" >&2; exit 1; }
    g++ -std=c++20 -c -I"$root/src" -include "$declare" -Dcatalogue=catalogue_$code \
      -DworksheetTexts=worksheetTexts_$code "$file" -o "$work/${part}_$code.o"
    objects+=("$work/${part}_$code.o")
  done
done
g++ -std=c++20 -I"$root/src" -o "$work/export_texts" "$root/tools/texts/export_texts.cpp" "$registry" \
  "$root/src/text/text_fields.cpp" "$root/src/text/text_source.cpp" "$root/src/text/po_catalogue.cpp" \
  "$root/src/platform/utf8.cpp" "$root/src/platform/font_glyphs.cpp" "${objects[@]}" -lgettextpo
mkdir -p "$out" "$work/old"
cp "$out"/*.po "$out"/*.pot "$work/old/" 2>/dev/null || true
keep=(--keep "$work/old")
[[ $merge -eq 1 ]] && keep=(--merge "$work/old")
"$work/export_texts" "${keep[@]}" "$out" "$@"
# The texts of the editions' other files (desktop entry, metainfo, manual page, browser page): from
# an edition's own files where it still has them (packaging/orveltxx.*, packaging/man/orveltxx.1.in,
# web/page_texts_xx.cmake), matched against the shared templates; otherwise kept from its catalogue
# as it was. Merged in with msgcat.
file_entries='^(desktop entry|metainfo|man page|browser page)\|'
files_of() {  # CODE OUT [--template]
  if [[ -f $files_root/packaging/orvelt$1.desktop.in ]]; then
    python3 "$root/tools/texts/export_file_texts.py" "$files_root" "$1" "$2" ${3:-}
  else
    local old="$work/old/$1.po"
    [[ ${3:-} == --template ]] && old="$work/old/orvelt.pot"
    [[ -f $old ]] || { echo "export-texts: no file texts for $1" >&2; return 1; }
    msggrep --msgctxt -E -e "$file_entries" -o "$2" "$old"
  fi
}
files_of en "$work/files.pot" --template
msgcat --use-first -o "$out/orvelt.pot" "$out/orvelt.pot" "$work/files.pot"
for code in "$@"; do
  files_of "$code" "$work/files_$code.po"
  msgcat --use-first -o "$out/$code.po" "$out/$code.po" "$work/files_$code.po"
done
