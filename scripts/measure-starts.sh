#!/usr/bin/env bash
# Starts the same timedemo (level 1-1, its solution, 1280x720 under Xvfb)
# RUNS times, each pinned to the same cores, and prints each start's CPU
# a frame (all threads) with the CPU features the game logged, then the
# median and how far the furthest start lies from it. Starts should all
# cost the same: one that differs by more than 20 % is marked.
#   scripts/measure-starts.sh [BUILD_DIR] [RUNS] [CORES]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
RUNS=${2:-30}
CORES=${3:-0,1}
GAME="$BUILD/trickline"
SOLUTION=data/Solutions/Location1/Level1.txt
[ -x "$GAME" ] || { echo "measure-starts: build first ($GAME is missing)" >&2; exit 1; }
command -v Xvfb >/dev/null || apt-get install -y xvfb >/dev/null

DISPLAY_NUM=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY_NUM" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
SAVE=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$SAVE"' EXIT
sleep 1
export DISPLAY=$DISPLAY_NUM SDL_AUDIODRIVER=dummy

echo "load before: $(uptime)"
echo "timedemo of level 1-1 on cores $CORES, $RUNS starts"
figures=()
for i in $(seq "$RUNS"); do
    rm -rf "$SAVE"/*
    cpu=$(taskset -c "$CORES" "$GAME" --timedemo --level 1-1 --script "$SOLUTION" --save-dir "$SAVE" \
              --window 1280x720 --json 2>"$SAVE/stderr.txt" | tail -1 | sed -E 's/.*"cpuMsPerFrame":([0-9.e+-]+).*/\1/')
    features=$(grep -m1 "^CPU features" "$SAVE/trickline.log" || echo "CPU features: not logged")
    figures+=("$cpu")
    printf 'start %2d  CPU %5.2f ms/frame  %s\n' "$i" "$cpu" "$features"
done
echo "load after:  $(uptime)"

printf '%s\n' "${figures[@]}" | sort -n | awk -v limit=20 '
    { v[NR] = $1 }
    END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        worst = 0; outside = 0
        for (i = 1; i <= NR; i++) {
            d = (v[i] - m) / m * 100; if (d < 0) d = -d
            if (d > worst) worst = d
            if (d > limit) outside++
        }
        printf "median %.2f ms/frame, min %.2f, max %.2f: furthest start %.1f %% from the median, %d of %d beyond %d %%\n",
            m, v[1], v[NR], worst, outside, NR, limit
        exit outside > 0
    }'
