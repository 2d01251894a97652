#!/usr/bin/env bash
# The installed tree, as a desktop and a teacher meet it: `cmake --install` into a scratch DESTDIR
# (two prefixes), then both executables run from there, each desktop entry and metainfo file
# passes its validator without a remark, the icon is there at every size the entries ask for,
# and each manual page renders without warnings and documents every option of its --help.
#
#   check-install.sh BUILD_DIR        exit 77 when a validator is not installed
set -euo pipefail

build="${1:?usage: check-install.sh BUILD_DIR}"
for tool in desktop-file-validate appstreamcli man file; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool not found (tools/install-package-deps.sh installs it)"
    exit 77
  fi
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for prefix in /usr /opt/orvelt; do
  DESTDIR="$scratch/root" cmake --install "$build" --prefix "$prefix" >/dev/null
  for program in orvelten orveltnl orveltde; do
    [[ -x "$scratch/root$prefix/bin/$program" ]] || fail "no $program under $prefix/bin"
    grep -qx "Exec=$prefix/bin/$program" "$scratch/root$prefix/share/applications/$program.desktop" ||
      fail "$program.desktop under $prefix does not start $prefix/bin/$program"
  done
done
usr="$scratch/root/usr"

for program in orvelten orveltnl orveltde; do
  "$usr/bin/$program" --version >/dev/null || fail "$program --version from the installed tree"

  entry="$usr/share/applications/$program.desktop"
  [[ -f "$entry" ]] || { fail "no desktop entry $entry"; continue; }
  remarks="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate $program.desktop failed"
  [[ -z "$remarks" ]] || fail "desktop-file-validate $program.desktop: $remarks"
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  for size in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    file -b "$png" 2>/dev/null | grep -q "PNG image data, $size x $size," ||
      fail "$program.desktop's icon $icon is not a ${size}x$size PNG at $png"
  done

  metainfo=("$usr"/share/metainfo/*."$program".metainfo.xml)
  if [[ ! -f "${metainfo[0]}" ]]; then
    fail "no metainfo for $program"
  else
    remarks="$(appstreamcli validate --no-net --no-color "${metainfo[0]}" 2>&1)" ||
      fail "appstreamcli validate ${metainfo[0]##*/}: $remarks"
    grep -E '^[[:space:]]*(E|W):' <<<"$remarks" && fail "appstreamcli validate ${metainfo[0]##*/} has remarks"
    grep -q "<launchable type=\"desktop-id\">$program.desktop</launchable>" "${metainfo[0]}" ||
      fail "${metainfo[0]##*/} does not launch $program.desktop"
  fi

  page="$usr/share/man/man1/$program.1.gz"
  [[ -f "$page" ]] || { fail "no manual page $page"; continue; }
  warnings="$(MANWIDTH=100 man --warnings -l "$page" 2>&1 >/dev/null)" || fail "man -l $program.1.gz failed"
  [[ -z "$warnings" ]] || fail "man --warnings -l $program.1.gz: $warnings"
  rendered="$(MANWIDTH=100 man -l "$page" 2>/dev/null | col -b)"
  # Every option of --help is an entry of the page's option list ("-h, --help", "--scale N", ...).
  for option in $("$usr/bin/$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qE -- "^       (-[a-z], )?$option( |\$)" <<<"$rendered" ||
      fail "$program.1 does not document $option (add a .TP entry to the entry man page|options of po/${program#orvelt}.po)"
  done
done

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed tree: executables, desktop entries, icons, metainfo and manual pages all good"
