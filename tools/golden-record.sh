#!/usr/bin/env bash
# The golden record: a SHA-256 of every dump of the runs in tests/golden/runs.txt, kept in
# tests/golden/record.txt (of a picture its palette indices, of a GIF what it shows and for how long,
# of a text its bytes; golden_digest makes them).
#
#   tools/golden-record.sh check BUILD_DIR [PART]      makes the dumps with BUILD_DIR's programs and
#                                                      compares them with the record (PART: quick, or
#                                                      full, the default: every run)
#   tools/golden-record.sh rewrite BUILD_DIR           writes the record anew, after an intended change
#   tools/golden-record.sh show BUILD_DIR RUN FILE [OUT.png]
#                                                      for a picture of RUN (en/item9-v0.5-L30-trail2)
#                                                      that differs: the picture as the commit that last
#                                                      wrote the record made it, as it is now, and the
#                                                      differing pixels, side by side; for a text, a diff
#
# BUILD_DIR holds orvelten, orveltnl and tests/golden_digest (GOLDEN_DIGEST names another);
# GOLDEN_JOBS sets the number of runs at a time (default: ORVELT_JOBS, else every core); GOLDEN_RUNS and GOLDEN_RECORD
# name other files than tests/golden/runs.txt and record.txt.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs_file=${GOLDEN_RUNS:-$root/tests/golden/runs.txt}
record=${GOLDEN_RECORD:-$root/tests/golden/record.txt}
tab=$'\t'

usage() {
  sed -n '2,18p' "$0" | grep -v '^set ' | sed 's/^# \{0,1\}//' >&2
  exit 2
}

fail() {
  echo "golden-record: $*" >&2
  exit 1
}

# {spaces N} in a run's keys: N presses of the space bar.
expand_keys() {
  local keys=$1 out='' n
  while [[ $keys =~ ^(.*)\{spaces\ ([0-9]+)\}(.*)$ ]]; do
    printf -v n '%*s' "${BASH_REMATCH[2]}" ''
    keys=${BASH_REMATCH[1]}$n${BASH_REMATCH[3]}
  done
  out=$keys
  printf '%s' "$out"
}

# The runs of PART, one a line: EDITION<TAB>NAME<TAB>KEYS (the keys expanded).
list_runs() {
  local part=$1 run_part name editions keys edition line=0
  declare -A seen=()
  while IFS= read -r text || [[ -n $text ]]; do
    line=$((line + 1))
    [[ $text =~ ^[[:space:]]*(#|$) ]] && continue
    read -r run_part name editions keys <<<"$text"
    [[ $run_part == quick || $run_part == full ]] || fail "$runs_file:$line: the part is quick or full, not '$run_part'"
    [[ -n $keys ]] || fail "$runs_file:$line: a run needs a part, a name, its editions and keys"
    [[ $name =~ ^[A-Za-z0-9._-]+$ ]] || fail "$runs_file:$line: '$name' is not a usable name"
    for edition in ${editions//,/ }; do
      [[ $edition == en || $edition == nl || $edition == de ]] || fail "$runs_file:$line: no edition '$edition'"
      [[ -z ${seen[$edition/$name]:-} ]] || fail "$runs_file:$line: $edition/$name twice"
      seen[$edition/$name]=1
      [[ $part == full || $run_part == "$part" ]] || continue
      printf '%s\t%s\t%s\n' "$edition" "$name" "$(expand_keys "$keys")"
    done
  done <"$runs_file"
}

# The command that makes one run's dumps, to copy into a terminal.
remake_command() {
  local build=$1 edition=$2 name=$3 keys=$4 out=$5
  if [[ $keys =~ ^\{refused\ ([a-z-]+)\}(.*)$ ]]; then
    printf "%s show %s %s/%s outcome.txt (a run in the situation %s)\n" "$0" "$build" "$edition" "$name" "${BASH_REMATCH[1]}"
    return
  fi
  local plan
  plan=$(plan_args "$name" | tr '\n' ' ')
  local -a options
  mapfile -t options < <(sheet_options "$name" "$out-sheets")
  printf "%s/orvelt%s --headless --animations %s--keys '%s' --dump %s %s\n" "$build" "$edition" "$plan" "${keys//\'/\'\\\'\'}" "$out" "${options[*]}"
}

# A run whose name has a plan in tests/golden/plans/NAME.txt walks it: --lesson and the plan.
plan_args() {
  local plan=$root/tests/golden/plans/$1.txt
  [[ -f $plan ]] && printf '%s\n' --lesson "$plan"
  return 0
}

# A run named sheet-PAPER-... also writes a worksheet on PAPER (a4 or letter), and one named
# sheet-PAPER-answers-... its answers apart: the options it adds.
sheet_options() {
  local name=$1 sheets=$2
  [[ $name =~ ^sheet-(a4|letter)(-answers)?- ]] || return 0
  printf '%s\n' --worksheet "$sheets/sheet.pdf" --paper "${BASH_REMATCH[1]}" --sheet-drawing "$sheets/drawing.txt"
  [[ -z ${BASH_REMATCH[2]} ]] || printf '%s\n' --answers "$sheets/answers.pdf"
}

# Each page of the sheets in SHEETS as what it says and shows, into DIR: sheet-pNN.txt its text
# (pdftotext), sheet-pNN-MMM.ppm each picture's decoded pixels (pdfimages), and sheet-drawing.txt
# what each picture draws (the program's --sheet-drawing: its lines, circles, boxes, printed cells,
# scale, check bar and legend in points), not the PDF's bytes, which depend on the versions of
# cairo and the fonts. A blank of a template on a page is an error.
sheet_pages() {
  local sheets=$1 dir=$2 pdf kind pages page n
  [[ ! -f $sheets/drawing.txt ]] || cp "$sheets/drawing.txt" "$dir/sheet-drawing.txt"
  for pdf in "$sheets"/*.pdf; do
    kind=$(basename "$pdf" .pdf)
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    for ((page = 1; page <= pages; ++page)); do
      printf -v n '%02d' "$page"
      pdftotext -f "$page" -l "$page" "$pdf" "$dir/$kind-p$n.txt"
      pdfimages -f "$page" -l "$page" "$pdf" "$dir/$kind-p$n"
      if grep -q '[{}]' "$dir/$kind-p$n.txt"; then
        echo "$kind page $page holds a blank of a template:"
        grep '[{}]' "$dir/$kind-p$n.txt" | head -n 3
      fi
    done
  done
}

# A run whose keys begin with {refused SITUATION} meets a dump writer's refusal or failure: the
# situation is made in a folder of its own, the run dumps into FOLDER/dump there, in the C locale,
# and what the record holds is the outcome (outcome.txt: the status, what the program wrote with
# the folder's path as FOLDER, and every name left in the dump folder) and the files left, digested
# as any dump's. The situations:
#   link-at-a-dump-name   dump/0002.png is a link to a file that is not there
#   link-at-the-trace     dump/trace.txt is a link to another file
#   dump-is-a-file        dump is a regular file
#   file-size-limit       every file the run writes (at --dump-scale 2) is limited to 100 KiB (ulimit
#                         -f), SIGXFSZ ignored
#   earlier-dump          dump holds an earlier run's dumps (item 6, its GIFs too), the user's notes
#                         and a picture that no trace names
#   unusable-scale        --dump-scale 0 is given too
refused_run() {
  local build=$1 edition=$2 situation=$3 keys=$4 dumps=$5 folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/golden-refused.XXXXXX")
  local dump=$folder/dump extra=() limit=
  case $situation in
    link-at-a-dump-name) mkdir "$dump"; ln -s ../not-there.png "$dump/0002.png" ;;
    link-at-the-trace) mkdir "$dump"; echo 'pause 0001 int frames=0' >"$folder/their-trace"; ln -s ../their-trace "$dump/trace.txt" ;;
    dump-is-a-file) echo 'my notes' >"$dump" ;;
    file-size-limit) limit=100; extra=(--dump-scale 2) ;;  # KiB
    earlier-dump)
      LC_ALL=C "$build/orvelt$edition" --headless --animations --keys '6\n0.5\n        0\n\n' --dump "$dump" >/dev/null 2>&1 ||
        fail "$edition: the earlier dump of the situation earlier-dump failed"
      echo 'my notes' >"$dump/notes.txt"; cp "$dump/0001.png" "$dump/0099.png" ;;
    unusable-scale) extra=(--dump-scale 0) ;;
    *) rm -rf "$folder"; echo "no situation '$situation'"; return 1 ;;
  esac
  local status=0
  ( [[ -z $limit ]] || { trap '' XFSZ; ulimit -f "$limit"; }
    exec env LC_ALL=C "$build/orvelt$edition" --headless --animations --keys "$keys" --dump "$dump" "${extra[@]}" \
      >"$folder/out" 2>"$folder/err" ) || status=$?
  {
    echo "status $status"
    sed "s|$folder|FOLDER|g" "$folder/out" "$folder/err"
    if [[ -d $dump ]]; then
      echo "left in the dump folder:"
      ( cd "$dump" && LC_ALL=C ls -A | while IFS= read -r f; do
          if [[ -L $f ]]; then echo "  $f (a link)"; else echo "  $f"; fi
        done )
    elif [[ -e $dump ]]; then
      echo "the dump folder is a file: $(cat "$dump")"
    fi
  } >"$dumps/outcome.txt"
  if [[ -d $dump ]]; then
    find "$dump" -maxdepth 1 -type f ! -name '.*' -exec cp {} "$dumps/" \;
  fi
  rm -rf "$folder"
}

# One run (called through xargs): its dumps, then their digests in OUT/digests; what went wrong in
# OUT/errors.
one_run() {
  local build=$1 digest=$2 out=$3 edition name keys status=0
  IFS=$tab read -r edition name keys <<<"$4"
  local dumps=$out/dumps/$edition/$name error=$out/errors/$edition-$name sheets=$out/sheets/$edition/$name
  mkdir -p "$dumps" "$sheets"
  if [[ $keys =~ ^\{refused\ ([a-z-]+)\}(.*)$ ]]; then
    refused_run "$build" "$edition" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$dumps" >"$error" 2>&1 && rm -f "$error"
    if ! "$digest" "$dumps" "$edition/$name" >"$out/digests/$edition-$name" 2>"$out/logs/$edition-$name.digest"; then
      { echo "$edition/$name: its files cannot be digested"; cat "$out/logs/$edition-$name.digest"; } >>"$error"
    fi
    [[ -n ${GOLDEN_KEEP_DUMPS:-} ]] || rm -rf "$dumps"
    rm -rf "$sheets"
    return 0
  fi
  local plan=() options=()
  mapfile -t plan < <(plan_args "$name")
  mapfile -t options < <(sheet_options "$name" "$sheets")
  "$build/orvelt$edition" --headless --animations "${plan[@]}" --keys "$keys" --dump "$dumps" "${options[@]}" \
    >"$out/logs/$edition-$name.out" 2>"$out/logs/$edition-$name.err" || status=$?
  if [[ $status -ne 0 ]]; then
    local why="ended with status $status"
    [[ $status -eq 3 ]] && why="ran out of keys before the exit was confirmed (status 3): its keys are wrong"
    { echo "$edition/$name $why"; head -c 2000 "$out/logs/$edition-$name.err"; } >"$error"
  elif [[ -s $out/logs/$edition-$name.out || -s $out/logs/$edition-$name.err ]]; then
    { echo "$edition/$name wrote to stdout or stderr:"; head -c 2000 "$out/logs/$edition-$name.out" "$out/logs/$edition-$name.err"; } >"$error"
  elif [[ ${#options[@]} -gt 0 ]]; then
    local blanks
    blanks=$(sheet_pages "$sheets" "$dumps")
    [[ -z $blanks ]] || { echo "$edition/$name:"; echo "$blanks"; } >"$error"
  fi
  rm -rf "$sheets"
  if ! "$digest" "$dumps" "$edition/$name" >"$out/digests/$edition-$name" 2>"$out/logs/$edition-$name.digest"; then
    { echo "$edition/$name: its dumps cannot be digested"; cat "$out/logs/$edition-$name.digest"; } >>"$error"
  fi
  [[ -n ${GOLDEN_KEEP_DUMPS:-} ]] || rm -rf "$dumps"
}

# Makes the digests of PART's runs with BUILD's programs in OUT; prints them sorted to OUT/made.
make_digests() {
  local build=$1 part=$2 out=$3
  local digest=${GOLDEN_DIGEST:-$build/tests/golden_digest}
  local program
  mkdir -p "$out/digests" "$out/errors" "$out/logs" "$out/dumps"
  list_runs "$part" >"$out/runs"
  # The programs of the editions the runs name, and the digest tool.
  for program in $(cut -f1 "$out/runs" | sort -u | sed "s|^|$build/orvelt|") "$digest"; do
    [[ -x $program ]] || fail "no program $program (build BUILD_DIR with the tests first)"
  done
  xargs -d '\n' -P "${GOLDEN_JOBS:-${ORVELT_JOBS:-$(nproc)}}" -n 1 bash "$0" _one "$build" "$digest" "$out" <"$out/runs"
  if compgen -G "$out/errors/*" >/dev/null; then
    echo "golden-record: these runs of the record went wrong:" >&2
    local error edition name keys
    for error in "$out"/errors/*; do
      sed 's/^/  /' "$error" >&2
    done
    while IFS=$tab read -r edition name keys; do
      [[ -e $out/errors/$edition-$name ]] || continue
      echo "  remake it with: $(remake_command "$build" "$edition" "$name" "$keys" "/tmp/$edition-$name")" >&2
    done <"$out/runs"
    return 1
  fi
  cat "$out"/digests/* | LC_ALL=C sort -k2,2 >"$out/made"
}

# The record's lines of the runs in OUT/runs (all of it for the full part), sorted like OUT/made.
recorded() {
  local part=$1 out=$2
  [[ -f $record ]] || fail "no record $record yet: write it with tools/golden-record.sh rewrite BUILD_DIR"
  if [[ $part == full ]]; then
    awk '!/^#/' "$record" | LC_ALL=C sort -k2,2
  else
    awk -F'\t' 'NR == FNR {wanted[$1 "/" $2] = 1; next}
      !/^#/ {split($0, f, "  "); split(f[2], p, "/"); if ((p[1] "/" p[2]) in wanted) print}' \
      "$out/runs" "$record" | LC_ALL=C sort -k2,2
  fi
}

check() {
  local build=$1 part=${2:-full} start=$SECONDS
  [[ $part == quick || $part == full ]] || usage
  out=$(mktemp -d "${TMPDIR:-/tmp}/golden-record.XXXXXX")
  trap 'rm -rf "$out"' EXIT
  make_digests "$build" "$part" "$out" || exit 1
  recorded "$part" "$out" >"$out/recorded"
  local runs files
  runs=$(wc -l <"$out/runs") files=$(wc -l <"$out/made")
  if cmp -s "$out/recorded" "$out/made"; then
    echo "golden-record: $part part: $runs runs, $files files, all as recorded ($((SECONDS - start)) s)"
    return 0
  fi
  # path<TAB>hash for each side, then the differing, missing and extra files.
  awk '{print $2 "\t" $1}' "$out/recorded" >"$out/r"
  awk '{print $2 "\t" $1}' "$out/made" >"$out/m"
  LC_ALL=C join -t "$tab" "$out/r" "$out/m" | awk -F'\t' '$2 != $3 {print $1}' >"$out/differ"
  LC_ALL=C join -t "$tab" -v 1 "$out/r" "$out/m" | cut -f1 >"$out/missing"
  LC_ALL=C join -t "$tab" -v 2 "$out/r" "$out/m" | cut -f1 >"$out/extra"
  {
    echo "golden-record: the dumps differ from the record ($part part, $runs runs):"
    local kind list
    for kind in differ missing extra; do
      list=$out/$kind
      [[ -s $list ]] || continue
      case $kind in
        differ) echo "  $(wc -l <"$list") files differ, the first:" ;;
        missing) echo "  $(wc -l <"$list") files of the record were not made, the first:" ;;
        extra) echo "  $(wc -l <"$list") files were made that the record does not hold, the first:" ;;
      esac
      head -n 8 "$list" | sed 's/^/    /'
    done
    echo "  remake a run's dumps with:"
    local edition name keys shown=0 run
    cat "$out/differ" "$out/missing" "$out/extra" | cut -d/ -f1,2 | awk '!seen[$0]++' | head -n 4 >"$out/first-runs"
    while IFS= read -r run; do
      while IFS=$tab read -r edition name keys; do
        [[ $edition/$name == "$run" ]] || continue
        echo "    $(remake_command "$build" "$edition" "$name" "$keys" "/tmp/$edition-$name")"
        shown=1
      done <"$out/runs"
    done <"$out/first-runs"
    [[ $shown -eq 1 ]] || echo "    (the record holds runs that tests/golden/runs.txt no longer has)"
    local picture
    picture=$(grep -E '\.(png|gif)$' "$out/differ" | head -n 1 || true)
    if [[ -n $picture ]]; then
      echo "  see a picture beside the recorded one with:"
      echo "    $root/tools/golden-record.sh show $build ${picture%/*} ${picture##*/}"
    fi
    echo "  after an intended change: $root/tools/golden-record.sh rewrite $build, then look at the changed pictures"
  } >&2
  exit 1
}

rewrite() {
  local build=$1
  out=$(mktemp -d "${TMPDIR:-/tmp}/golden-record.XXXXXX")
  trap 'rm -rf "$out"' EXIT
  make_digests "$build" full "$out" || exit 1
  local before=$out/before
  if [[ -f $record ]]; then awk '!/^#/' "$record" | LC_ALL=C sort -k2,2 >"$before"; else : >"$before"; fi
  {
    echo "# The golden record: SHA-256 of each dump of the runs in tests/golden/runs.txt. Written by"
    echo "# tools/golden-record.sh rewrite; check it with tools/golden-record.sh check (CTest golden_record)."
    cat "$out/made"
  } >"$record"
  awk '{print $2 "\t" $1}' "$before" >"$out/r"
  awk '{print $2 "\t" $1}' "$out/made" >"$out/m"
  LC_ALL=C join -t "$tab" -a 1 -a 2 -e none -o 0,1.2,2.2 "$out/r" "$out/m" | awk -F'\t' '$2 != $3 {print $1}' >"$out/changed"
  echo "golden-record: wrote $record: $(wc -l <"$out/runs") runs, $(wc -l <"$out/made") files, $(wc -l <"$out/changed") changed"
  head -n 20 "$out/changed" | sed 's/^/  /'
  if grep -qE '\.(png|gif)$' "$out/changed"; then
    echo "Look at each changed picture before you commit the record, for example:"
    grep -E '\.(png|gif)$' "$out/changed" | head -n 3 | while IFS= read -r p; do
      echo "  $root/tools/golden-record.sh show $build ${p%/*} ${p##*/}"
    done
  fi
}

# The two programs of COMMIT, built once into BUILD/golden-old/COMMIT (release, no tests, no window).
old_programs() {
  local build=$1 commit=$2 dir
  dir=$(cd "$build" && pwd)/golden-old/$commit
  if [[ ! -f $dir/built ]]; then
    echo "golden-record: building the programs of $commit in $dir" >&2
    rm -rf "$dir"
    mkdir -p "$dir/src"
    git -C "$root" archive "$commit" | tar -x -C "$dir/src"
    cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVELT_TESTS=OFF \
      -DORVELT_SDL=OFF -DORVELT_SANITIZE=OFF -DORVELT_FUZZ=OFF >"$dir/configure.log" 2>&1 ||
      fail "cannot configure $commit: see $dir/configure.log"
    cmake --build "$dir/build" -j "${GOLDEN_JOBS:-${ORVELT_JOBS:-$(nproc)}}" --target orvelten orveltnl >"$dir/build.log" 2>&1 ||
      fail "cannot build $commit: see $dir/build.log"
    touch "$dir/built"
  fi
  echo "$dir/build"
}

show() {
  local build=$1 run=$2 file=$3 picture=${4:-}
  local edition=${run%%/*} name=${run#*/} keys='' e n k
  while IFS=$tab read -r e n k; do
    [[ $e == "$edition" && $n == "$name" ]] && keys=$k
  done < <(list_runs full)
  [[ -n $keys ]] || fail "tests/golden/runs.txt has no run $run"
  local commit
  commit=$(git -C "$root" log -1 --format=%H -- "$record")
  [[ -n $commit ]] || fail "no commit has written the record yet"
  local old
  old=$(old_programs "$build" "$commit")
  local here
  here=$(cd "$build" && pwd)/golden-show/$edition-$name
  rm -rf "$here"
  mkdir -p "$here"
  local side status
  for side in old new; do
    local programs=$build
    [[ $side == old ]] && programs=$old
    status=0
    if [[ $keys =~ ^\{refused\ ([a-z-]+)\}(.*)$ ]]; then
      mkdir -p "$here/$side"
      refused_run "$programs" "$edition" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$here/$side" || status=$?
    else
      local plan=()
      mapfile -t plan < <(plan_args "$name")
      "$programs/orvelt$edition" --headless --animations "${plan[@]}" --keys "$keys" --dump "$here/$side" >/dev/null 2>&1 || status=$?
    fi
    [[ $status -eq 0 ]] || echo "golden-record: the $side program ended $run with status $status" >&2
  done
  local before=$here/old/$file after=$here/new/$file
  [[ -f $before ]] || fail "the programs of $commit made no $file in $run (see $here/old)"
  [[ -f $after ]] || fail "the programs of now make no $file in $run (see $here/new)"
  case $file in
    *.png | *.gif)
      picture=${picture:-$here-${file%.*}-${file##*.}.png}
      "${GOLDEN_DIGEST:-$build/tests/golden_digest}" --compare "$before" "$after" "$picture"
      echo "golden-record: $picture (left: as of ${commit:0:12}; middle: now; right: the differing pixels in white)"
      ;;
    *)
      if diff -u --label "$run/$file as of ${commit:0:12}" --label "$run/$file now" "$before" "$after"; then
        echo "golden-record: $run/$file is the same as of ${commit:0:12} and now"
      fi
      ;;
  esac
}

case "${1:-}" in
  check) [[ $# -ge 2 && $# -le 3 ]] || usage; check "$2" "${3:-full}" ;;
  rewrite) [[ $# -eq 2 ]] || usage; rewrite "$2" ;;
  show) [[ $# -ge 4 && $# -le 5 ]] || usage; show "$2" "$3" "$4" "${5:-}" ;;
  _one) one_run "$2" "$3" "$4" "$5" ;;
  *) usage ;;
esac
