#!/usr/bin/env bash
# Brings the C++ texts of a merged branch into the catalogues, for a branch that forked while the
# texts were still C++ (src/text/*_xx.cpp, packaging/orveltxx.*, packaging/man/orveltxx.1.in,
# web/page_texts_xx.cmake). Run in the merge's tree after `git merge --no-commit BRANCH` and after
# adding a line in src/text/text_fields.h for each new field of the branch's text structs:
#
#   tools/merge-branch-texts.sh BASE BRANCH [--remove]
#
# BASE is the commit the branch forked from (git merge-base), BRANCH the branch. Each entry of the
# catalogues is merged three ways (tools/texts/merge_catalogues.py): the texts at BASE, this tree's
# catalogues and the branch's texts, all exported with this tree's table. The editions the branch
# has C++ for (en, nl) are merged so; any other catalogue (de) is brought up to the new template
# with msgmerge: a text the branch added is left untranslated and one whose English it changed is
# left fuzzy, and `orvelten --check-texts po/xx.po` lists exactly those. A text both sides changed
# keeps this tree's wording, marked fuzzy, and is printed. --remove then takes the per-edition C++
# and edition files out of the tree (git rm) so that only the catalogues remain.
# Needs what tools/export-texts.sh needs, and gettext's msgmerge.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $# -ge 2 ]] || { echo "usage: tools/merge-branch-texts.sh BASE BRANCH [--remove]" >&2; exit 2; }
base=$1 branch=$2 remove=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The editions whose C++ texts the branch has, English first.
codes=(en)
for file in $(git -C "$root" ls-tree --name-only "$branch" src/text/); do
  [[ $file =~ /shell_texts_([a-z][a-z])\.cpp$ && ${BASH_REMATCH[1]} != en ]] && codes+=("${BASH_REMATCH[1]}")
done
echo "merge-branch-texts: the branch's C++ texts: ${codes[*]}"
# Each export starts from a copy of this tree's catalogues, so that a text the C++ at that commit
# leaves empty (newer than it) keeps this tree's entry and counts as unchanged.
for side in ours base theirs; do
  mkdir -p "$work/$side"
  cp "$root"/po/*.po "$root"/po/orvelt.pot "$work/$side/"
done
ORVELT_EXPORT_PARTIAL=1 "$root/tools/export-texts.sh" --commit "$base" --out "$work/base" "${codes[@]}" >/dev/null
"$root/tools/export-texts.sh" --commit "$branch" --out "$work/theirs" "${codes[@]}" >/dev/null
status=0
python3 "$root/tools/texts/merge_catalogues.py" "$work/base/en.po" "$work/ours/en.po" "$work/theirs/en.po" \
  "$root/po/en.po" --self || status=1
python3 "$root/tools/texts/merge_catalogues.py" "$work/base/orvelt.pot" "$work/ours/orvelt.pot" \
  "$work/theirs/orvelt.pot" "$root/po/orvelt.pot" "$root/po/en.po" || status=1
for code in "${codes[@]:1}"; do
  python3 "$root/tools/texts/merge_catalogues.py" "$work/base/$code.po" "$work/ours/$code.po" \
    "$work/theirs/$code.po" "$root/po/$code.po" "$root/po/en.po" || status=1
done
for po in "$root"/po/*.po; do
  code=$(basename "$po" .po)
  [[ " ${codes[*]} " == *" $code "* ]] && continue
  msgmerge --quiet --previous -o "$po" "$work/ours/$code.po" "$root/po/orvelt.pot"
  echo "merge-branch-texts: po/$code.po follows the new template; orvelten --check-texts po/$code.po lists what to write"
done
if [[ $remove == --remove ]]; then
  files=$(git -C "$root" ls-files | grep -E '^(src/text/.*_[a-z][a-z]\.cpp|packaging/orvelt[a-z][a-z]\.(desktop|metainfo\.xml)\.in|packaging/man/orvelt[a-z][a-z]\.1\.in|web/page_texts_[a-z][a-z]\.cmake)$' || true)
  [[ -z $files ]] || git -C "$root" rm -q -f $files
fi
[[ $status -eq 0 ]] || echo "merge-branch-texts: texts changed on both sides, kept as here and marked fuzzy (above)" >&2
exit $status
