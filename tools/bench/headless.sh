#!/usr/bin/env bash
# Headless figures: a one-frame run of the game binary (the whole process, start-up included,
# median of 21), the first pass of the level with start-up counted, and the entity count and
# resident memory over a long run of the level.
#   tools/bench/headless.sh [BUILD_DIR] [LONG_RUN_FRAMES]      (defaults build and 10,000,000)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
long=${2:-10000000}
times=()
for i in $(seq 21); do
  t0=$(date +%s%N)
  "$build/tavik-run" --headless --frames 1 > /dev/null
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 11p)
rss=$( { /usr/bin/time -f '%M' "$build/tavik-run" --headless --frames 1 > /dev/null; } 2>&1 | tail -1)
echo "one-frame run: $(awk -v u="$median" 'BEGIN {printf "%.1f", u / 1000}') ms (median of 21), peak resident ${rss} KiB"
"$build/bench-level" "$long" $((long / 10))
