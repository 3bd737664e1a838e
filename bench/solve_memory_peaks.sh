#!/usr/bin/env bash
# The peak of pebbrix-cli solve against its --memory, on one thread and on two: the largest
# resident set of the whole process (`time -v`'s "Maximum resident set size"), in MiB.
#
#   bash bench/solve_memory_peaks.sh [PEBBRIX_CLI [MAZE [LIMITS [THREADS [SECONDS]]]]]
#
# Defaults: build/bin/pebbrix-cli, the 41 x 31 maze that cannot be won from the tests (so the
# searches run until each has filled its share), limits "256 512", threads "1 2", a time limit of
# 600 s (a guard; the memory runs out first). A run that ends on the time limit did not fill its
# share, and says so. Each run takes about a second for every 4 MB of the limit on two cores.
# Needs GNU time (Debian package "time").
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/bin/pebbrix-cli}
maze=${2:-$here/tests/cli/memory/grass-41x31-sealed-butterfly.maz}
limits=${3:-256 512}
threads=${4:-1 2}
seconds=${5:-600}

if [ ! -x /usr/bin/time ]; then
  echo "GNU time is needed: apt-get install time" >&2
  exit 1
fi

printf '%-8s %-7s %-10s %-7s %s\n' "memory" "threads" "peak MiB" "of it" "answer"
for mb in $limits; do
  for t in $threads; do
    report=$(mktemp)
    /usr/bin/time -f '%M' -o "$report" "$cli" solve "$maze" --seed 1 --memory "$mb" \
      --threads "$t" --time-limit "$seconds" 2>"$report.err" >/dev/null || true
    kb=$(tail -n 1 "$report")
    answer=$(grep -m1 -E '^(found|not found|not winnable)' "$report.err" | cut -d';' -f1 || true)
    rm -f "$report" "$report.err"
    printf '%-8s %-7s %-10s %-7s %s\n' "$mb" "$t" "$(awk -v k="$kb" 'BEGIN{printf "%.1f", k/1024}')" \
      "$(awk -v k="$kb" -v m="$mb" 'BEGIN{printf "%.0f%%", 100*k/1024/m}')" "$answer"
  done
done
