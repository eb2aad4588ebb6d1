#!/bin/bash
# How big the in-game controller is and what touching its header costs:
# its fields and methods (counted by clang from the class's own AST, not by
# grep), the files holding its member definitions, the object files whose
# depfiles name its header, and the wall time of the rebuild after a touch.
#   scripts/measure-controller.sh [BUILD] [CLASS] [HEADER]
# Defaults: build, SkaterControl, src/rider/skater_control.h. JOBS (5) is
# the build's -j; set REBUILD=0 to skip the timed rebuild.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
class=${2:-SkaterControl}
header=${3:-src/rider/skater_control.h}
cd "$root"

# A translation unit that sees the class: the first one defining a member.
unit=$(grep -rl "${class}::" src --include=*.cpp | sort | head -1)
flags=$(jq -r --arg f "$root/$unit" '.[] | select(.file == $f) | .command' "$build/compile_commands.json" |
        sed -e 's/^[^ ]* //' -e 's/ -o [^ ]*//' -e 's/ -c [^ ]*//')
# Direct children of the class's own declaration only (nested types'
# members are theirs).
clang++ $flags -fsyntax-only -Xclang -ast-dump -Xclang -ast-dump-filter -Xclang "$class" "$unit" 2>/dev/null |
  awk -v want="Dumping tl::$class:" '
    $0 == want { inside = 1; next }
    /^Dumping / { if (inside) exit }
    inside && /^[|`]-/ {
      if ($0 ~ /^..AccessSpecDecl/) pub = ($0 ~ / public$/)
      if ($0 ~ /^..FieldDecl/) fields++
      if ($0 ~ /^..VarDecl/) constants++
      if ($0 ~ /^..CXXMethodDecl/ && $0 !~ / implicit /) { methods++; if (pub) publicMethods++ }
    }
    END { printf "fields %d\nstatic constants %d\nmethods %d (public %d)\n", fields, constants, methods, publicMethods }'

files=$(grep -rl "${class}::" src --include=*.cpp | sort)
echo "member files $(echo "$files" | wc -l) in $(echo "$files" | xargs -n1 dirname | sort -u | tr '\n' ' ')"
echo "header lines $(wc -l < "$header")"
objects=$(ninja -C "$build" -t deps 2>/dev/null | awk '/^[^ ].*: #deps/ { obj = $1 } /^    / && index($1, h) { print obj }' h="$header" | sort -u | wc -l)
total=$(ninja -C "$build" -t deps 2>/dev/null | grep -c ': #deps' || true)
echo "objects including the header $objects of $total"

if [ "${REBUILD:-1}" != 0 ]; then
  cmake --build "$build" -j "${JOBS:-5}" >/dev/null
  touch "$header"
  start=$(date +%s.%N)
  cmake --build "$build" -j "${JOBS:-5}" >/dev/null
  end=$(date +%s.%N)
  printf 'rebuild after touch %.1f s at -j %s (load %s)\n' "$(echo "$end - $start" | bc)" "${JOBS:-5}" "$(cut -d' ' -f1 /proc/loadavg)"
fi
