#!/bin/bash
# Proves levels with tools/solve and commits nothing: writes each level's
# BMX and skateboard solutions (three flags each), the expected outcomes
# beside them and the solver's figures, with the BMX solution's share of
# replays that keep all three flags when every input moves up to a frame
# (the key "jitter" of the figures; the human line's key is kept).
#   scripts/solve-levels.sh [BUILD] [L-N ...]     (default: every level source)
# The BMX's script is grown from the human line first (solve --grow: push
# held, the forced hops, then the hops and tricks the flags need, each
# where a frame either way still gets it); the search below is the
# fallback. The search judges its candidates by jittered replays and
# drops pushes that do nothing, so what it writes is a script a person
# could copy. RIDERS=bmx leaves the skateboard's solutions as they are.
# The search is random: a level it misses with one search seed it may prove
# with the next, so each rider tries SEEDS in turn (default 1 to 5). A
# skateboard that earns no three flags with any seed gets a clean finish
# (reported, and the script's exit code is 1).
# JOBS caps the attempts ridden side by side (default: every core).
set -u
seeds=${SEEDS:-1 2 3 4 5}
riders=${RIDERS:-bmx skater}
jobs=()
[ -n "${JOBS:-}" ] && jobs=(--jobs "$JOBS")
build=${1:-build}; shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/levels.sh"
levels_named "$root" "$@"
# solve_with LEVEL SOLVE_ARGS...: tries every seed until one meets the goal;
# when none does, the search judged by exact replays alone (--robust 0),
# which gets through some levels the jittered one stalls on.
solve_with() {
  local lv=$1; shift
  for robust in 4 0; do
    for s in $seeds; do
      "$build/solve" "$lv" "${jobs[@]}" --seed "$s" --robust "$robust" "$@" 2>/dev/null >/dev/null && {
        [ "$robust" = 0 ] && echo "solve $lv $*: solved only by the exact-replay search (--robust 0)"
        return 0
      }
    done
  done
  return 1
}
status=0
for lv in "${levels[@]}"; do
  loc=${lv%-*}; n=${lv#*-}
  out="$root/data/Solutions/Location$loc/Level$n"
  if ! "$build/solve" "$lv" "${jobs[@]}" --grow --out "$out.txt" --figures "$out.figures.json" >/dev/null 2>&1; then
    echo "solve $lv: not grown from the human line; searched"
    solve_with "$lv" --out "$out.txt" --figures "$out.figures.json" || { echo "solve $lv: NOT SOLVED"; status=1; }
  fi
  "$build/solve" "$lv" "${jobs[@]}" --jitter 1 --trials 40 --script "$out.txt" --figures "$out.figures.json" \
    >/dev/null 2>&1
  if [[ " $riders " != *" skater "* ]]; then
    :
  elif ! solve_with "$lv" --skater --out "$out.skater.txt" --tolerance 0; then
    echo "solve $lv (skateboard): no three flags, a clean finish only"; status=1
    solve_with "$lv" --skater --goal finish --out "$out.skater.txt" --tolerance 0 ||
      echo "solve $lv (skateboard): NOT SOLVED"
  fi
  echo "$lv: $(tr -d '\n ' < "$out.figures.json")"
done
exit $status
