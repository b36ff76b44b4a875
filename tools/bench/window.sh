#!/usr/bin/env bash
# Window figures of the game under Xvfb: time to the window and to the first picture (measured by
# the game from the kernel's start time of its process, printed with --stats), then resident memory
# and processor time per frame over a settled stretch of the menu and of play (read from /proc).
#   tools/bench/window.sh [BINARY] [ROUNDS]      (TAVIK_RENDERER=software|accelerated to force one)
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${1:-build/tavik-run}
rounds=${2:-3}
command -v Xvfb > /dev/null || { echo "needs Xvfb (apt-get install xvfb)" >&2; exit 2; }
hz=$(getconf CLK_TCK)
display=""
for n in $(seq 90 140); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 2; }
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null || true' EXIT
sleep 1
log=$(mktemp)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# One phase: starts the game, waits `from` seconds, samples until `to`; prints
# "window first_picture rss_mib cpu_ms_per_frame".
phase() {
  local from=$1 to=$2; shift 2
  DISPLAY=$display "$bin" --stats "$@" 2> "$log" &
  local pid=$!
  sleep "$from"
  local t0 c0 r0 t1 c1 r1
  t0=$(date +%s.%N); c0=$(cpu_ticks $pid); r0=$(rss_kib $pid)
  sleep $((to - from))
  t1=$(date +%s.%N); c1=$(cpu_ticks $pid); r1=$(rss_kib $pid)
  kill -INT $pid 2> /dev/null || true
  wait $pid 2> /dev/null || true
  local window first
  window=$(sed -n 's/.*window at \([0-9.]*\) s.*/\1/p' "$log")
  first=$(sed -n 's/.*first picture at \([0-9.]*\) s.*/\1/p' "$log")
  awk -v w="$window" -v f="$first" -v r0="$r0" -v r1="$r1" -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$hz" \
    'BEGIN { r = (r0 > r1 ? r0 : r1) / 1024; printf "%s %s %.1f %.2f\n", w, f, r, (c1 - c0) / hz * 1000 / ((t1 - t0) * 30) }'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

menu=() play=()
for r in $(seq "$rounds"); do
  menu+=("$(phase 4 12 --frames 450)")
  play+=("$(phase 5 18 --room room0 --frames 600 --input tools/bench/play-input.txt)")
done
renderer=$(sed -n 's/^renderer \([^,]*\),.*/\1/p' "$log")
col() { printf '%s\n' "$@" | awk -v c="$COL" '{print $c}' | median; }
echo "renderer: $renderer, $rounds rounds, medians"
echo "time to window:        $(COL=1 col "${menu[@]}") s"
echo "time to first picture: $(COL=2 col "${menu[@]}") s"
echo "menu: resident $(COL=3 col "${menu[@]}") MiB, $(COL=4 col "${menu[@]}") ms of CPU per frame"
echo "play: resident $(COL=3 col "${play[@]}") MiB, $(COL=4 col "${play[@]}") ms of CPU per frame"
rm -f "$log"
