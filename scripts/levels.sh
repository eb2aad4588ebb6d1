# Sourced by the level scripts: the levels a command line names (L-N ...),
# or every level source when it names none, into the array `levels`.
#   levels_named "$root" "$@"
levels_named() {
  local root=$1; shift
  levels=("$@")
  [ ${#levels[@]} -gt 0 ] && return
  local f l n
  for f in "$root"/data/Levels/Location*/Level*.level; do
    l=$(basename "$(dirname "$f")"); n=$(basename "$f" .level)
    levels+=("${l#Location}-${n#Level}")
  done
}
