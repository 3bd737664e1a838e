#!/usr/bin/env bash
# One short, repeatable fuzz run: TARGET CORPUS WORK RUNS. The seed corpus is only read: new
# inputs land in WORK/corpus (emptied first), a crashing input in WORK. Any crash, leak or
# sanitizer report fails the run.
set -euo pipefail
target=$1 corpus=$2 work=$3 runs=$4
rm -rf "$work"
mkdir -p "$work/corpus"
exec "$target" -runs="$runs" -seed=1 -artifact_prefix="$work/" "$work/corpus" "$corpus"
