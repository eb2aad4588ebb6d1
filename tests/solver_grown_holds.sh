#!/usr/bin/env bash
# The script grown from the human line against the one the search finds
# judged by its exact replays alone, on a course neither was tuned on:
# with every input moved up to a frame, the grown one keeps all three
# flags more often (and in at least three replays of four). The growth
# counts rides, not seconds: one worker or two, the same script.
#   solver_grown_holds.sh BUILD COURSE.level WORKDIR
set -euo pipefail
build=$1 course=$2 work=$3
mkdir -p "$work"
"$build/trickline-levelc" "$course" -o "$work/course.txt"
solve() { "$build/solve" 1-1 --level-file "$work/course.txt" --tolerance 0 "$@"; }
solve --grow --jobs 2 --out "$work/grown.txt" > "$work/grown.out" 2>/dev/null ||
  { echo "the growth did not earn three flags: $(cat "$work/grown.out")"; exit 1; }
solve --grow --jobs 1 --out "$work/grown1.txt" > /dev/null 2>&1
cmp -s "$work/grown.txt" "$work/grown1.txt" || { echo "one worker grew another script than two"; exit 1; }
solve --robust 0 --centre 0 --seed 2 --seconds 120 --jobs 2 --out "$work/exact.txt" > /dev/null 2>&1 ||
  { echo "the exact-replay search did not earn three flags"; exit 1; }
held() {
  solve --jobs 2 --jitter 1 --trials 20 --script "$1" | sed -n 's/.*"allFlags":\([0-9]*\).*/\1/p'
}
grown=$(held "$work/grown.txt") exact=$(held "$work/exact.txt")
echo "three flags kept a frame off: grown $grown of 20, exact-replay search $exact of 20"
[ "$grown" -gt "$exact" ] && [ "$grown" -ge 15 ]
