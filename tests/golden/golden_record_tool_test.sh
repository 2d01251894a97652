#!/usr/bin/env bash
# The golden record's own tools, on a stand-in program whose dumps the test chooses: a picture's
# digest holds its pixels and not its encoding, a GIF's what it shows and for how long; the check
# names a changed, a missing and an extra file and the command that remakes the run, and refuses a
# run that ran out of keys; a run in a refused situation records its status and its message with
# the folder's path as a placeholder. Skipped (77) without ImageMagick, which makes the pictures.
# Usage: golden_record_tool_test.sh GOLDEN_DIGEST
set -uo pipefail
digest=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tool=$(cd "$(dirname "$0")/../.." && pwd)/tools/golden-record.sh
command -v convert >/dev/null || {
  echo "ImageMagick missing (tools/install-deps.sh --test installs it)"
  exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # DESCRIPTION COMMAND...: the command must succeed
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
fails() { ! "$@"; }
listed_under() { grep -A1 "$1" out.txt | grep -qF "$2"; }  # HEADING FILE: FILE is the first listed

# Pictures in the program's colours: black with a light-red square, and the same with one pixel white.
cd "$work" || exit 1
convert -size 16x8 xc:black -fill '#FF5555' -draw 'rectangle 2,2 5,5' a.png
convert a.png -fill white -draw 'point 9,3' b.png
convert a.png -define png:compression-level=0 PNG24:a-again.png
convert -delay 10 a.png -delay 20 b.png gif.gif
convert -delay 4 a.png -delay 6 a.png -delay 20 b.png gif-split.gif
convert -delay 10 a.png -delay 30 b.png gif-slower.gif
digest_of() {  # a file's digest alone, or "unreadable"
  local line
  mkdir -p "d-$1" && cp "$1" "d-$1/x.${1##*.}" && line=$("$digest" "d-$1" l) && echo "${line%% *}" || echo unreadable
}
expect "a PNG's digest holds its pixels, not its compression" [ "$(digest_of a.png)" = "$(digest_of a-again.png)" ] && [ "$(digest_of a.png)" != unreadable ]
expect "one pixel changes a PNG's digest" [ "$(digest_of a.png)" != "$(digest_of b.png)" ] && [ "$(digest_of b.png)" != unreadable ]
expect "a GIF's frame written in two parts digests as one" [ "$(digest_of gif.gif)" = "$(digest_of gif-split.gif)" ] && [ "$(digest_of gif.gif)" != unreadable ]
expect "a GIF frame's time changes the digest" [ "$(digest_of gif.gif)" != "$(digest_of gif-slower.gif)" ] && [ "$(digest_of gif-slower.gif)" != unreadable ]

# A stand-in for both programs: copies the files of dumps/ into its --dump folder, ends with status.
mkdir -p build dumps
cat >build/orvelten <<'EOF'
#!/usr/bin/env bash
while [[ $# -gt 0 ]]; do [[ $1 == --dump ]] && dump=$2; shift; done
here=$(dirname "$0")/..
mkdir -p "$dump"
cp "$here"/dumps/* "$dump"/
[[ -f $here/message ]] && echo "orvelten: $dump $(cat "$here/message")" >&2
exit "$(cat "$here/status")"
EOF
chmod +x build/orvelten
cp build/orvelten build/orveltnl
cat >runs.txt <<'EOF'
# a comment, and a run of both editions
quick  only  en,nl  1\n{spaces 3}0\n\n
EOF
export GOLDEN_RUNS=$work/runs.txt GOLDEN_RECORD=$work/record.txt GOLDEN_DIGEST=$digest
echo 0 >status
cp a.png dumps/0001.png
echo "end exit" >dumps/trace.txt
check() { bash "$tool" check build >out.txt 2>&1; }
expect "the record is written" bash -c "bash \"$tool\" rewrite build >out.txt"
expect "the record holds both editions' files" [ "$(grep -c ' en/only/\| nl/only/' record.txt)" = 4 ]
expect "the same dumps pass the check" check

cp b.png dumps/0001.png
expect "a changed pixel fails the check" fails check
expect "... naming the file" grep -q 'files differ' out.txt
expect "... and the run's command" grep -qF "orvelten --headless --animations --keys '1\n   0\n\n' --dump" out.txt
cp a.png dumps/0001.png

mv dumps/trace.txt .
expect "a missing file fails the check" fails check
expect "... named as not made" listed_under 'were not made' en/only/trace.txt
mv trace.txt dumps/
cp a.png dumps/0002.png
expect "an extra file fails the check" fails check
expect "... named as not in the record" listed_under 'does not hold' en/only/0002.png
rm dumps/0002.png

echo 3 >status
expect "a run that ran out of keys fails the check" fails check
expect "... saying so" grep -q 'ran out of keys' out.txt
echo 0 >status
expect "and all is well again" check

# A refused run: its status and message are recorded, the folder's path replaced, and what it left.
echo 'quick  refused  en  {refused unusable-scale}1\n' >refused-runs.txt
export GOLDEN_RUNS=$work/refused-runs.txt
echo 2 >status
echo "is refused" >message
expect "a record with a refused run is written" bash -c "bash \"$tool\" rewrite build >out.txt"
printf 'status 2\norvelten: FOLDER/dump is refused\nleft in the dump folder:\n  0001.png\n  trace.txt\n' >outcome.txt
expect "... holding its status, its message with FOLDER and the files left" \
  grep -q "^$(sha256sum outcome.txt | cut -d' ' -f1)  en/refused/outcome.txt$" record.txt
echo 1 >status
expect "the refused run ending otherwise fails the check" fails check
expect "... naming its outcome" listed_under 'files differ' en/refused/outcome.txt
rm message

[[ $failures -eq 0 ]] || { cat out.txt; exit 1; }
