#!/usr/bin/env bash
# Runs the fuzzers on their corpora: seeds made from the game's real files, plus what earlier runs
# found interesting. Any crash, sanitizer report or broken promise ends with a non-zero status and
# leaves the input in BUILD/fuzz-artifacts/.
#   fuzz/run.sh [SECONDS] [NAME...]      (default: 5 seconds each, every fuzzer)
# Set TAVIK_FUZZ_BUILD to use another build folder than build-fuzz; TAVIK_FUZZ_JOBS runs that many
# fuzzer processes each (default 1); TAVIK_FUZZ_SEED fixes libFuzzer's seed (default: a new one).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
build=${TAVIK_FUZZ_BUILD:-build-fuzz}
jobs=${TAVIK_FUZZ_JOBS:-1}
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(command_line input_script level manifest recipe board_reply ini snapshot)

# Seeds: every input the game really reads, copied fresh so a changed file is always among them.
seed() {
  local name=$1
  local dir="$build/fuzz-seeds/$name"
  rm -rf "$dir"
  mkdir -p "$dir"
  case $name in
    command_line)
      # Arguments separated by NUL bytes, as the README and the tests give them.
      local i=0
      while IFS= read -r line; do
        printf '%s' "$line" | tr ' ' '\0' > "$dir/args$i"
        i=$((i + 1))
      done <<'ARGS'
--headless --room room0 --frames 300 --input jumps.txt --trace t.jsonl --dump-at 300 --screenshot 150:s.png
--headless --seed 7 --set score=5000 --set soundoff=1 --room menu1 --stats
--headless --answer Ann --social AUTHORISED,IDLE --scoreboard http://127.0.0.1:8765 --dump-at 1,2,3
--set playername=Bo --set fortime3=4 --frames 0
--help
ARGS
      ;;
    input_script) cp tests/e2e/tapes/*.txt "$dir/" ;;
    level) cp data/level/*.lvl "$dir/" ;;
    manifest) cp assets/images/*.manifest "$dir/" ;;
    recipe) cp assets/sounds/*.snd "$dir/" ;;
    board_reply)
      # A status byte (0 reads as 200), a request byte, then the body.
      printf '\0\1{"board":"hokbeqwai27d","rows":[{"player":"Ann B","score":1234},{"player":"Bo","score":0}]}' > "$dir/listing"
      printf '\0\1{"board":"hokbeqwai27d","rows":[]}' > "$dir/empty"
      printf '\0\2{"board":"hokbeqwai27d","submitted":{"player":"Ann B","score":1234}}' > "$dir/submit"
      printf '\10\3{"error":"the board is down"}' > "$dir/error"
      printf '\0\4<html><body>Not here</body></html>' > "$dir/page"
      printf '\0\5{"board":"hokbeqwai27d","rows":[{"player":"\\u0007Ann\\nB","score":1' > "$dir/truncated"
      ;;
    ini)
      printf '[Save]\nhighscore_value(1)=412\nhighscore_name(1)=Ann B\n\n[Other]\nkey = value\n; a comment\n' > "$dir/score.ini"
      printf '[Save]\r\nhighscore_name(1)=x\r\n[Save]\r\nhighscore_name(1)=y\r\n' > "$dir/twice.ini"
      ;;
    snapshot)
      # Snapshots of real games in the run rooms and a menu, written by the fuzzer itself.
      TAVIK_FUZZ_WRITE_SEEDS="$dir" "$build/fuzz-snapshot" -runs=0 > /dev/null 2>&1
      ;;
    *) echo "fuzz/run.sh: no fuzzer named $name" >&2; return 2 ;;
  esac
}

mkdir -p "$build/fuzz-artifacts"
status=0
for name in "${names[@]}"; do
  seed "$name"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  echo "fuzz-$name: ${seconds}s on $(ls "$build/fuzz-seeds/$name" | wc -l) seeds and $(ls "$corpus" | wc -l) found inputs"
  if ! ASAN_OPTIONS=detect_leaks=1 "$build/fuzz-$name" "$corpus" "$build/fuzz-seeds/$name" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/fuzz-artifacts/$name-" -print_final_stats=1 -seed="${TAVIK_FUZZ_SEED:-0}" \
      ${jobs:+$([ "$jobs" -gt 1 ] && echo "-fork=$jobs")} > "$build/fuzz-$name.log" 2>&1; then
    echo "fuzz-$name: FAILED (see $build/fuzz-$name.log and $build/fuzz-artifacts/)"
    tail -30 "$build/fuzz-$name.log"
    status=1
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/fuzz-$name.log" | tail -1 || true
  fi
done
exit $status
