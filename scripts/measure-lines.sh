#!/bin/bash
# Measures each level's human line (tools/solve --line) and its committed
# BMX solution's timing at k = 1 (--jitter 1) into the level's figures
# file, under the keys "line" and "jitter"; commits nothing.
#   scripts/measure-lines.sh [BUILD] [L-N ...]     (default: every level source)
# PARALLEL levels at a time (default 2), JOBS rides side by side in each
# (default 3), TRIALS jittered replays per figure (default 40).
set -u
build=${1:-build}; shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/levels.sh"
levels_named "$root" "$@"
measure() {
  local lv=$1 loc=${1%-*} n=${1#*-}
  local out="$root/data/Solutions/Location$loc/Level$n"
  local args=(--jobs "${JOBS:-3}" --trials "${TRIALS:-40}" --figures "$out.figures.json")
  "$build/solve" "$lv" --line "${args[@]}" 2>/dev/null >/dev/null
  local line=$?
  "$build/solve" "$lv" --jitter 1 --script "$out.txt" "${args[@]}" 2>/dev/null >/dev/null || line=2
  case $line in
    0) echo "$lv: measured" ;;
    1) echo "$lv: measured (the line does not ride clean)" ;;
    *) echo "$lv: FAILED"; return 1 ;;
  esac
}
export -f measure
export build root
printf '%s\n' "${levels[@]}" | xargs -P "${PARALLEL:-2}" -I{} bash -c 'measure {}'
