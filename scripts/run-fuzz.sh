#!/usr/bin/env bash
# Runs each fuzz target of build/fuzz for a set time (seconds, default 60) under ASan + UBSan
# and fails on the first finding; the input that found it is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
# The slot target writes a file per input: a memory-backed folder keeps it fast.
tmp="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then tmp=/dev/shm; fi
mkdir -p build/fuzz/findings

run() {
  local name=$1
  shift
  local corpus=build/fuzz/corpus/$name log=build/fuzz/$name.log
  mkdir -p "$corpus"
  echo "fuzz: $name for ${seconds} s"
  if ! TMPDIR="$tmp" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      "build/fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix="build/fuzz/findings/$name-" "$corpus" "$@" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name found a fault (input in build/fuzz/findings/, log in $log)" >&2
    return 1
  fi
  grep -E "^Done [0-9]+ runs" "$log" || tail -n 1 "$log"
}

# Seeds too large to keep in the tree, made from the kept ones: a played slot whose company name
# is 200 kB long, and a layout nested 30,000 deep. The input limits let inputs of their size through.
gen=build/fuzz/seeds
mkdir -p "$gen/slot" "$gen/layout"
python3 - "$gen" <<'PY'
import sys
gen = sys.argv[1]
played = open("tests/fuzz/seeds/slot/played.xml", encoding="utf-8").read()
assert 'name="山城老火锅"' in played
open(f"{gen}/slot/long-name.xml", "w", encoding="utf-8").write(played.replace('name="山城老火锅"', 'name="' + "火" * 70000 + '"', 1))
open(f"{gen}/layout/deep.xml", "w").write("<layout><node>" + "<node>" * 30000 + "</node>" * 30000 + "</node></layout>")
PY

run slot tests/fuzz/seeds/slot "$gen/slot" -max_len=1048576
run layout assets/ui "$gen/layout" -max_len=524288
run png assets/sprites/ui -max_len=65536
