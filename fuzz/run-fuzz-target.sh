#!/usr/bin/env bash
# Runs one fuzz target from its seed corpus, repeatably: a fixed seed and a fixed number of runs,
# with address-space randomisation off and without hints taken from compared values (pointers
# among them differ from run to run and would steer the mutations differently each time).
# What it finds goes to a scratch folder, never into the corpus; an input that fails is kept in
# the working folder as crash-*, leak-*, timeout-* or oom-* (turn it into a corpus case).
# Usage: run-fuzz-target.sh TARGET CORPUS RUNS [libFuzzer flags...]
set -euo pipefail
target=$1 corpus=$2 runs=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fixed=()
if setarch "$(uname -m)" -R true 2>/dev/null; then fixed=(setarch "$(uname -m)" -R); fi
"${fixed[@]}" "$target" -seed=1 -runs="$runs" -use_cmp=0 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$PWD/" "$@" "$scratch" "$corpus"
