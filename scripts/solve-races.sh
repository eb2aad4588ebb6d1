#!/bin/bash
# Proves races with tools/solve-race: writes each race's best script, its
# ghost's script, its push-held line (where the ghost beats it) and the
# figures into data/Solutions/Races. The ghosts are then recorded by the
# build and the expected outcomes written by
# `cmake --build BUILD --target regenerate_golden`.
#   BUILD/solve-race R --measure data/Solutions/Races/RaceR.txt   (the line and the best at k = 2)
#   scripts/solve-races.sh [BUILD] [R ...]     (default: every race source)
#   PARALLEL=3 JOBS=5 scripts/solve-races.sh build     (races side by side)
#   GAME=/copy/of/trickline ...     (a copy, so a rebuild cannot disturb the search)
set -u
build=${1:-build}; shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
races=("$@")
if [ ${#races[@]} -eq 0 ]; then
  for f in "$root"/data/RaceLevels/Level*.level; do n=$(basename "$f" .level); races+=("${n#Level}"); done
fi
one() {
  out="$root/data/Solutions/Races/Race$1"
  "$build/solve-race" "$1" --out "$out.txt" ${GAME:+--game "$GAME"} --jobs "${JOBS:-4}" --seconds "${SECONDS_PER_RACE:-300}" 2>/dev/null \
    || echo "solve-race $1: NOT SOLVED"
  echo "race $1: $(tr -d '\n ' < "$out.figures.json")"
}
export -f one; export root build
printf '%s\n' "${races[@]}" | xargs -P "${PARALLEL:-1}" -I{} bash -c 'one {}'
