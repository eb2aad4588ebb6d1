#!/usr/bin/env bash
# The headless timedemo on the two bench levels (levels/), ridden by the
# same script: CPU a simulated frame on each, the median of RUNS runs, and
# how many times the plain level's cost the dense one's is.
#   bench/timedemo.sh [BUILD_DIR] [RUNS] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
RUNS=${2:-5}
FRAMES=${3:-3600}
GAME="$BUILD/trickline"
[ -x "$GAME" ] || { echo "timedemo: build first ($GAME is missing)" >&2; exit 1; }
SAVE=$(mktemp -d)
trap 'rm -rf "$SAVE"' EXIT

median() { sort -g | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

# Microseconds of CPU a simulated frame, one run.
run() {
    rm -rf "${SAVE:?}"/*
    "$GAME" --headless --timedemo --level 1-1 --level-file "bench/levels/$1.txt" --script bench/levels/ride.txt \
        --frames "$FRAMES" --save-dir "$SAVE" --json | tail -1 |
        sed -E 's/.*"cpuMsPerFrame":([0-9.e+-]+).*/\1/' | awk '{printf "%.2f\n", $1 * 1000}'
}

for level in plain dense; do
    us=$(for _ in $(seq "$RUNS"); do run "$level"; done | median)
    printf '%s: %s us CPU a simulated frame (%s frames, median of %s)\n' "$level" "$us" "$FRAMES" "$RUNS"
    eval "${level}_us=$us"
done
awk -v d="$dense_us" -v p="$plain_us" 'BEGIN {printf "dense / plain: %.2f\n", d / p}'
