#!/usr/bin/env bash
# The catalogues' check as a translator meets it: a table of broken copies of the Dutch catalogue,
# each with one problem, and the one line `--check-texts` gives for it; then `--texts` with a
# catalogue that is not there, with one that has a problem, and with a good one, whose screens must
# be exactly those of the edition built from it.
#
#   catalogue_check_test.sh ORVELTEN ORVELTNL PO_DIR WORK_DIR
set -euo pipefail
en=$(realpath "$1") nl=$(realpath "$2") po=$(realpath "$3") work=$(realpath -m "$4")
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() { echo "catalogue_check: $*" >&2; failures=$((failures + 1)); }

good="$work/nl.po"
cp "$po/nl.po" "$good"
# The line of an entry's msgctxt in the good catalogue.
line_of() { grep -n -F "msgctxt \"$1\"" "$good" | cut -d: -f1; }
# Replaces the one-line msgstr of the entry with context $1 by $2 (a PO string, quoted).
set_msgstr() {
  awk -v ctx="msgctxt \"$1\"" -v text="$2" '
    $0 == ctx { found = 1 }
    found && /^msgstr / { print "msgstr " text; found = 0; skip = 1; next }
    skip && /^"/ { next }
    { skip = 0; print }' "$good"
}
# Adds $2 lines of text to the msgstr of the entry with context $1.
add_lines() {
  awk -v ctx="msgctxt \"$1\"" -v n="$2" '
    $0 == ctx { found = 1 }
    { print }
    found && /^msgstr / { for (k = 0; k < n; k++) print "\"more\\n\""; found = 0 }' "$good"
}
# Leaves out the entry with context $1 (from its comment to the empty line after it).
drop_entry() {
  awk -v ctx="msgctxt \"$1\"" 'BEGIN { RS = ""; ORS = "\n\n" } index($0, ctx "\n") == 0 { print }' "$good"
}

banner="banner|row 3"
version="command line|--version"
needs="command line|message|OptionNeedsValue"
heading="item 7|time dilatation|row 3|heading"
intro="item 7|time dilatation|rows 10 to 19|introduction"
trail="item 9|prompts|trail 0"

# name | how the copy is made | the line --check-texts must give (a grep -E pattern, the file first);
# a fourth word "first" when the problem is the catalogue's syntax, which gettext tells in more lines.
check_case() {
  local name=$1 make=$2 want=$3 lines=${4:-one}
  local copy="$work/$name.po" out status=0
  eval "$make" >"$copy"
  out=$("$en" --check-texts "$copy" 2>"$work/$name.err") || status=$?
  if [[ $status -ne 1 ]]; then fail "$name: status $status, not 1"; return; fi
  if [[ $lines == one && $(printf '%s\n' "$out" | wc -l) -ne 1 ]]; then fail "$name: not one line:"$'\n'"$out"; return; fi
  out=$(printf '%s\n' "$out" | head -n 1)
  if ! printf '%s\n' "$out" | grep -qE "^$copy:$want\$"; then fail "$name: got '$out', want '$copy:$want'"; fi
}

check_case too-long "set_msgstr '$banner' '\"$(printf 'x%.0s' {1..70})\"'" \
  "$(line_of "$banner"): banner\|row 3: 70 columns, its box holds 66"
# One column over is over: the box's width is a bound, not a guide.
check_case one-column-over "set_msgstr '$banner' '\"$(printf 'x%.0s' {1..67})\"'" \
  "$(line_of "$banner"): banner\|row 3: 67 columns, its box holds 66"
check_case too-many-lines "add_lines '$intro' 3" \
  "$(line_of "$intro"): item 7\|time dilatation\|rows 10 to 19\|introduction: 11 lines, its page holds 10"
check_case not-in-font "set_msgstr '$banner' '\"RELATIVITEIT: ĳzer\"'" \
  "$(line_of "$banner"): banner\|row 3: character 'ĳ' \(U\+0133\) is not in the screen font"
check_case placeholder-missing "set_msgstr '$version' '\"%1 (Nederlandse editie)\"'" \
  "$(line_of "$version"): command line\|--version: placeholder %2 missing"
check_case placeholder-added "set_msgstr '$needs' '\"%1 heeft een waarde %2 nodig\"'" \
  "$(line_of "$needs"): command line\|message\|OptionNeedsValue: placeholder %2 added"
check_case picture-missing "set_msgstr '$heading' '\"RELATIVITEIT: tijddilatatie beta\"'" \
  "$(line_of "$heading"): item 7\|time dilatation\|row 3\|heading: placeholder \.## missing"
check_case entry-missing "drop_entry '$trail'" \
  "1: item 9\|prompts\|trail 0: missing entry"
check_case fuzzy "sed '$(( $(line_of "$banner") - 1 ))a #, fuzzy' '$good'" \
  "$(( $(line_of "$banner") + 1 )): banner\|row 3: left fuzzy"
check_case untranslated "set_msgstr '$banner' '\"\"'" \
  "$(line_of "$banner"): banner\|row 3: not translated"
check_case decimal-sign "sed 's/^\"X-Orvelt-Decimal-Sign: ,/\"X-Orvelt-Decimal-Sign: ;/' '$good'" \
  "1: header X-Orvelt-Decimal-Sign: missing, or not \. or ,"
check_case broken-syntax "sed '$(line_of "$banner")s/^msgctxt \"/msgctxt /' '$good'" \
  "$(line_of "$banner"): .*" first

# A line that fills its box exactly fits.
set_msgstr "$banner" "\"$(printf 'x%.0s' {1..66})\"" >"$work/full-row.po"
"$en" --check-texts "$work/full-row.po" >/dev/null || fail "a banner of exactly 66 columns: status $?"

# A clean catalogue: status 0 and one line on standard output.
out=$("$en" --check-texts "$good") || fail "the Dutch catalogue: status $?"
[[ $out == "$good: all "*" texts fit their boxes" ]] || fail "the Dutch catalogue: '$out'"

# --texts with a catalogue that is not there: status 2 and one line, before anything runs.
status=0
err=$("$en" --texts "$work/none.po" --headless --keys '0\n\n' --dump "$work/none" 2>&1) || status=$?
[[ $status -eq 2 && $err == "orvelten: cannot use the catalogue $work/none.po" ]] ||
  fail "--texts with no file: status $status, '$err'"
[[ ! -e $work/none ]] || fail "--texts with no file still dumped"
# A folder is no catalogue either, for either option.
for option in --texts --check-texts; do
  status=0
  err=$("$en" $option "$work" 2>&1) || status=$?
  [[ $status -eq 2 && $err == "orvelten: cannot use the catalogue $work" ]] || fail "$option with a folder: status $status, '$err'"
done

# --texts with a problem: the problem is printed, and the run shows the catalogue's text.
status=0
"$en" --texts "$work/too-long.po" --headless --keys '0\n\n' --dump "$work/long" 2>"$work/long.err" || status=$?
[[ $status -eq 0 ]] || fail "--texts with a problem: status $status"
grep -qE "^$work/too-long.po:[0-9]+: banner\|row 3: 70 columns, its box holds 66$" "$work/long.err" ||
  fail "--texts with a problem did not print it: $(cat "$work/long.err")"
grep -q "xxxxxxxxxx" "$work/long/0001.txt" || fail "--texts with a problem does not show the catalogue's text"

# --texts with the Dutch catalogue: every screen as the Dutch program shows it (the menu, an essay,
# items 6, 7 and 9, whose caption colours and layout follow the catalogue).
keys='1\n   6\n0.5\n        7\n0.5\n{frames 150}{shot} 0\n0.5\n{frames 150}{shot} 0\n9\n0.5\n  30\n2\n 0\n0\n\n'
"$en" --texts "$good" --headless --keys "$keys" --dump "$work/preview" 2>"$work/preview.err" ||
  fail "--texts nl.po: status $?: $(cat "$work/preview.err")"
[[ ! -s $work/preview.err ]] || fail "--texts nl.po printed: $(cat "$work/preview.err")"
"$nl" --headless --keys "$keys" --dump "$work/built" || fail "orveltnl: status $?"
diff -r "$work/preview" "$work/built" >/dev/null || fail "orvelten --texts nl.po does not show what orveltnl shows"
[[ $(ls "$work/built" | wc -l) -gt 20 ]] || fail "the Dutch run made too few dumps"

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "catalogue_check: every broken catalogue gives its one line; --texts previews the Dutch edition exactly"
