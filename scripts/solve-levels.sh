#!/bin/bash
# Proves levels with tools/solve and commits nothing: writes each level's
# BMX solution (three flags), its skateboard solution (a clean finish), the
# expected outcomes beside them and the solver's figures.
#   scripts/solve-levels.sh [BUILD] [L-N ...]     (default: every level source)
# The search is random: a level it misses with one search seed it may prove
# with the next, so each rider tries SEEDS in turn (default 1 to 5).
# JOBS caps the attempts ridden side by side (default: every core).
set -u
seeds=${SEEDS:-1 2 3 4 5}
jobs=()
[ -n "${JOBS:-}" ] && jobs=(--jobs "$JOBS")
build=${1:-build}; shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  for f in "$root"/data/Levels/Location*/Level*.level; do
    l=$(basename "$(dirname "$f")"); n=$(basename "$f" .level)
    levels+=("${l#Location}-${n#Level}")
  done
fi
status=0
for lv in "${levels[@]}"; do
  loc=${lv%-*}; n=${lv#*-}
  out="$root/data/Solutions/Location$loc/Level$n"
  solved=
  for s in $seeds; do
    "$build/solve" "$lv" "${jobs[@]}" --seed "$s" --out "$out.txt" --figures "$out.figures.json" --random 1000 \
      2>/dev/null >/dev/null && { solved=1; break; }
  done
  [ -n "$solved" ] || { echo "solve $lv: NOT SOLVED"; status=1; }
  solved=
  for s in $seeds; do
    "$build/solve" "$lv" "${jobs[@]}" --seed "$s" --skater --goal finish --out "$out.skater.txt" --tolerance 0 \
      2>/dev/null >/dev/null && { solved=1; break; }
  done
  [ -n "$solved" ] || { echo "solve $lv (skateboard): NOT SOLVED"; status=1; }
  echo "$lv: $(cat "$out.figures.json" | tr -d '\n ')"
done
exit $status
