#!/usr/bin/env bash
# Measures the game in a real window under Xvfb at 1280x720: the timedemo
# (as fast as it draws), the same ride paced to 60, 120 and 144 frames a
# second (the game stepping 1/60 s, the frames between drawn between two
# steps; CPU a frame, all threads), first frame and peak memory, each as
# the median of RUNS runs, on all cores and on two (taskset -c 0,1); the
# CPU of a plain ride (push held, no vsync under Xvfb); then the CPU a
# still window costs in 10 s: the main menu, the location carousel and a
# level paused with Escape (xdotool presses the keys and buttons); and
# how soon after exec the main menu is first shown, left to the start
# scene's logo and with a click as soon as the window is there. Before
# the still windows, the timedemo of the two bench levels (bench/levels:
# the same floors bare and holding 500 pickups and 50 boulders) on one
# core, and how much more a frame the dense one costs; "bench" as the
# third argument measures only those.
#   scripts/measure-window.sh [BUILD_DIR] [RUNS] [bench]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
RUNS=${2:-5}
ONLY=${3:-}
GAME="$BUILD/trickline"
SOLUTION=data/Solutions/Location1/Level1.txt
[ -x "$GAME" ] || { echo "measure-window: build first ($GAME is missing)" >&2; exit 1; }
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    apt-get install -y xvfb xdotool >/dev/null
fi

DISPLAY_NUM=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY_NUM" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
SAVE=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$SAVE"' EXIT
sleep 1
export DISPLAY=$DISPLAY_NUM SDL_AUDIODRIVER=dummy

# One timedemo run's figures as "fps cpuMs firstFrame peakMB drawnFps":
# fps counts every frame shown, drawnFps only those drawn (a picture that
# did not change is kept on screen, not drawn again).
RIDE=(--level 1-1 --script "$SOLUTION")
run() {
    rm -rf "$SAVE"/*
    "$@" "$GAME" --timedemo "${RIDE[@]}" --save-dir "$SAVE" --window 1280x720 --json \
        ${HZ:+--timedemo-hz $HZ} | tail -1 |
        sed -E 's/.*"cpuMsPerFrame":([0-9.e+-]+).*"drawnFps":([0-9.e+-]+).*"firstFrameSeconds":([0-9.e+-]+).*"fps":([0-9.e+-]+).*"peakMemoryMB":([0-9.e+-]+).*/\4 \1 \3 \5 \2/'
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

report() {
    local label=$1; shift
    local rows=()
    for _ in $(seq "$RUNS"); do rows+=("$(run "$@")"); done
    CPU_MS=$(printf '%s\n' "${rows[@]}" | cut -d' ' -f2 | median)
    printf '%-28s fps %7.1f (drawn %7.1f)  CPU %5.2f ms/frame  first frame %.3f s  peak %.1f MB\n' "$label" \
        "$(printf '%s\n' "${rows[@]}" | cut -d' ' -f1 | median)" \
        "$(printf '%s\n' "${rows[@]}" | cut -d' ' -f5 | median)" \
        "$(printf '%s\n' "${rows[@]}" | cut -d' ' -f2 | median)" \
        "$(printf '%s\n' "${rows[@]}" | cut -d' ' -f3 | median)" \
        "$(printf '%s\n' "${rows[@]}" | cut -d' ' -f4 | median)"
}

bench_levels() {
    echo "bench levels, bench/levels/ride.txt, 1800 frames, 1280x720, medians of $RUNS runs"
    local level plain=0
    for level in plain dense; do
        RIDE=(--level 1-1 --level-file "bench/levels/$level.txt" --script bench/levels/ride.txt --frames 1800)
        HZ= report "timedemo $level, 1 core" taskset -c 2
        [ "$level" = plain ] && plain=$CPU_MS
    done
    awk -v d="$CPU_MS" -v p="$plain" 'BEGIN {printf "%-28s %.2f\n", "dense / plain CPU a frame", d / p}'
    RIDE=(--level 1-1 --script "$SOLUTION")
}
if [ "$ONLY" = bench ]; then
    bench_levels
    exit 0
fi

echo "level 1-1, its solution, 1280x720, medians of $RUNS runs"
HZ= report "timedemo, all cores"
HZ= report "timedemo, 2 cores" taskset -c 0,1
HZ=60 report "ride at 60 fps, all cores"
HZ=60 report "ride at 60 fps, 2 cores" taskset -c 0,1
HZ=120 report "ride at 120 fps, 2 cores" taskset -c 0,1
HZ=144 report "ride at 144 fps, 2 cores" taskset -c 0,1
bench_levels

# CPU-seconds over 10 s of a window left alone, from 4 s after its start:
# "menu" (the start scene hands over to the main menu after 2.2 s),
# "carousel" (PLAY clicked) or "paused" (level 1-1, Escape pressed).
idle() {
    rm -rf "$SAVE"/*
    local args=(--save-dir "$SAVE" --window 1280x720)
    case $1 in paused | ride) args+=(--level 1-1) ;; esac
    "$GAME" "${args[@]}" 2>/dev/null &
    local game=$!
    sleep 3
    case $1 in
        carousel) xdotool mousemove 640 430 click 1 ;;
        paused) xdotool mousemove 640 360 key Escape ;;
        ride) xdotool mousemove 640 360 keydown Left ;;
    esac
    sleep 1
    local tick a b
    tick=$(getconf CLK_TCK)
    a=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep 10
    b=$(awk '{print $14 + $15}' "/proc/$game/stat")
    [ "$1" = ride ] && xdotool keyup Left
    kill "$game"
    wait "$game" 2>/dev/null || true
    awk -v a="$a" -v b="$b" -v t="$tick" 'BEGIN {printf "%.3f\n", (b - a) / t}'
}

for what in menu carousel paused ride; do
    rows=()
    for _ in $(seq "$RUNS"); do rows+=("$(idle "$what")"); done
    label="window still, $what"
    [ "$what" = ride ] && label="plain ride, push held"
    printf '%-28s %.3f CPU-s in 10 s\n' "$label" "$(printf '%s\n' "${rows[@]}" | median)"
done

# Seconds from exec to the main menu's first frame, as the game logs it;
# "click" clicks as soon as the window is mapped (the logo then gives way).
menu_time() {
    rm -rf "$SAVE"/*
    local log="$SAVE/stderr.txt"
    "$GAME" --save-dir "$SAVE" --window 1280x720 --verbose 2>"$log" &
    local game=$!
    if [ "$1" = click ]; then
        # --sync polls twice a second: look more often.
        # A click before the window takes input is lost: click until the menu shows.
        until xdotool search --onlyvisible --name Trickline >/dev/null 2>&1; do sleep 0.005; done
        for _ in $(seq 100); do
            xdotool mousemove 640 360 click 1
            grep -q "Scene 3 first shown" "$log" && break
            sleep 0.01
        done
    else
        sleep 3
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
    sed -nE 's/.*Scene 3 first shown ([0-9.]+) s after start.*/\1/p' "$log" | grep . || echo 99
}

for how in wait click; do
    rows=()
    for _ in $(seq "$RUNS"); do rows+=("$(menu_time "$how")"); done
    printf '%-28s %.3f s after exec\n' "main menu shown, $how" "$(printf '%s\n' "${rows[@]}" | median)"
done
