#!/usr/bin/env bash
# Holds every include of src/ to the layer picture of the README: each points down, but for the
# two edges the picture names (Main in shell/ calling the items, the text pages using the shell's
# services). Prints each include that breaks it and exits 1; exits 0 when there is none.
#
#   tools/check-layers.sh [SRC_DIR]        default: the src/ beside this folder
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
cd "$src"

# What the files of a layer may include: extended regular expressions over the included path.
platform_core='^platform/[a-z0-9_]+\.h$'
allowed() {
  local file=$1
  case "$file" in
    platform/headless/*)                                 # the runner: the outputs' one interface
      echo "$platform_core|^platform/headless/|^platform/output/run_output\.h$" ;;
    platform/output/*)                                   # the outputs: also the runner's stop flag
      echo "$platform_core|^platform/output/|^platform/headless/stop_request\.h$" ;;
    platform/sdl/* | platform/web/*)
      echo "$platform_core|^${file%/*}/" ;;               # a backend: the platform and itself
    platform/*) echo "$platform_core" ;;                  # the platform core: no backend
    text/text_pages.*) echo "$platform_core|^text/|^shell/(cues|dialogs|screen_values|services|velocity_frame)\.h$" ;;
    text/*) echo "$platform_core|^text/" ;;               # the catalogue: data only
    shell/main_loop.cpp) echo "$platform_core|^text/|^shell/|^demos/[a-z]+/[a-z]+_demos\.h$" ;;
    shell/program.*) echo "$platform_core|^text/|^shell/" ;;
    shell/*) echo "$platform_core|^text/|^shell/(cues|dialogs|echo_layer|moving_frame|screen_values|services|velocity_frame)\.h$|^${file%.*}\.h$" ;;
    demos/*)
      local item=${file#demos/}
      echo "$platform_core|^text/|^shell/(cues|dialogs|echo_layer|moving_frame|screen_values|services|velocity_frame)\.h$|^demos/${item%%/*}/" ;;
    app/*) echo '.' ;;                                   # the entries may use every layer
    *) echo '^$' ;;
  esac
}

broken=0
while IFS= read -r file; do
  pattern=$(allowed "$file")
  while IFS= read -r included; do
    if ! [[ $included =~ $pattern ]]; then
      echo "check-layers: $file includes \"$included\", which is not below it"
      broken=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
exit "$broken"
