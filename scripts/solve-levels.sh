#!/bin/bash
# Proves levels with tools/solve and commits nothing: writes each level's
# BMX solution (three flags), its skateboard solution (a clean finish), the
# expected outcomes beside them and the solver's figures.
#   scripts/solve-levels.sh [BUILD] [L-N ...]     (default: every level source)
set -u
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
  "$build/solve" "$lv" --out "$out.txt" --figures "$out.figures.json" --random 1000 2>/dev/null || { echo "solve $lv: NOT SOLVED"; status=1; }
  "$build/solve" "$lv" --skater --goal finish --out "$out.skater.txt" --tolerance 0 2>/dev/null >/dev/null || { echo "solve $lv (skateboard): NOT SOLVED"; status=1; }
  echo "$lv: $(cat "$out.figures.json" | tr -d '\n ')"
done
exit $status
