#!/usr/bin/env bash
# Builds the browser version into build-web/: the page, its .js and .wasm,
# the data package, the service worker and the web app manifest.
#
#   scripts/build-web.sh            install what is missing, build
#
# Debian's emscripten has no working SDL2 "ports" offline, so the SDL2
# family, FreeType, Ogg/Vorbis, SQLite and libmd are built once from
# Debian's own source packages into build-web/cache/ and linked by path.
# Generated art and sound come from the native build (build/data).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="${TRICKLINE_WEB_OUT:-$ROOT/build-web}"
NATIVE="${TRICKLINE_NATIVE_BUILD:-$ROOT/build}"
CACHE="$OUT/cache"
PREFIX="$CACHE/prefix"
JOBS="${JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs   # emscripten's optimiser needs it at -O1 and above


say() { echo "build-web: $*"; }

install_packages() {
  local wanted=(emscripten nodejs dpkg-dev tcl xz-utils gzip optipng fonttools)
  local missing=() update=0
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ! grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && ! grep -qs "^deb-src" /etc/apt/sources.list; then
    [ "$(id -u)" -eq 0 ] || { say "apt-get source needs deb-src entries; run as root"; exit 1; }
    local suite
    suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$suite" > /etc/apt/sources.list.d/trickline-src.sources
    update=1
  fi
  [ ${#missing[@]} -eq 0 ] && [ $update -eq 0 ] && return
  [ "$(id -u)" -eq 0 ] || { say "missing packages: ${missing[*]}; run as root"; exit 1; }
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  [ ${#missing[@]} -eq 0 ] || apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Unpacks Debian source package $1 (patched) into $CACHE/src; prints its folder.
fetch_source() {
  local pkg="$1" dir
  mkdir -p "$CACHE/src"
  dir="$(find "$CACHE/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)"
  if [ -z "$dir" ]; then
    (cd "$CACHE/src" && apt-get source -q "$pkg" >"$CACHE/src/$pkg.log" 2>&1) ||
      { say "apt-get source $pkg failed:"; tail -n 5 "$CACHE/src/$pkg.log"; exit 1; }
    dir="$(find "$CACHE/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)"
  fi
  echo "$dir"
}

# Builds one library unless its stamp says it is there.
built() { [ -f "$CACHE/stamps/$1" ]; }
stamp() { mkdir -p "$CACHE/stamps"; touch "$CACHE/stamps/$1"; }

EMFLAGS="-O2"
cmake_lib() {  # name source-dir cmake-args...
  local name="$1" src="$2"; shift 2
  emcmake cmake -S "$src" -B "$CACHE/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$EMFLAGS" "$@" >"$CACHE/build/$name.log" 2>&1 &&
  cmake --build "$CACHE/build/$name" -j "$JOBS" >>"$CACHE/build/$name.log" 2>&1 &&
  cmake --install "$CACHE/build/$name" >>"$CACHE/build/$name.log" 2>&1 ||
    { say "$name failed; see $CACHE/build/$name.log"; tail -n 20 "$CACHE/build/$name.log"; exit 1; }
}

# compile_archive NAME OBJDIR [-Iflags] SOURCES...: emcc each file, one .a.
compile_archive() {
  local name="$1" objdir="$2"; shift 2
  local flags=() objs=() f
  for f in "$@"; do
    case "$f" in -*) flags+=("$f") ;; esac
  done
  for f in "$@"; do
    case "$f" in -*) continue ;; esac
    local o="$objdir/$(basename "$f" .c).o"
    emcc $EMFLAGS -w -I"$PREFIX/include" "${flags[@]}" -c "$f" -o "$o"
    objs+=("$o")
  done
  rm -f "$PREFIX/lib/$name.a"
  emar rcs "$PREFIX/lib/$name.a" "${objs[@]}"
}

build_libraries() {
  mkdir -p "$CACHE/build" "$PREFIX/lib" "$PREFIX/include"
  if ! built sdl2; then
    say "SDL2"
    cmake_lib sdl2 "$(fetch_source libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    stamp sdl2
  fi
  # Ogg and Vorbis: their CMake size checks fail under emcmake, and their
  # sources are plain C, so they are compiled file by file.
  if ! built ogg; then
    say "libogg"
    local src
    src="$(fetch_source libogg)"
    mkdir -p "$PREFIX/include/ogg" "$CACHE/build/ogg"
    sed -e 's/@INCLUDE_INTTYPES_H@/0/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/0/' \
        -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
        -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' "$src/include/ogg/config_types.h.in" > "$PREFIX/include/ogg/config_types.h"
    cp "$src/include/ogg/ogg.h" "$src/include/ogg/os_types.h" "$PREFIX/include/ogg/"
    compile_archive libogg "$CACHE/build/ogg" "$src/src/framing.c" "$src/src/bitwise.c"
    stamp ogg
  fi
  if ! built vorbis; then
    say "libvorbis"
    local src
    src="$(fetch_source libvorbis)"
    mkdir -p "$CACHE/build/vorbis"
    cp -r "$src/include/vorbis" "$PREFIX/include/"
    local lib=() f
    for f in "$src"/lib/*.c; do
      case "$(basename "$f")" in barkmel.c|psytune.c|tone.c|vorbisfile.c|vorbisenc.c) ;; *) lib+=("$f") ;; esac
    done
    compile_archive libvorbis "$CACHE/build/vorbis" -I"$src/lib" "${lib[@]}"
    compile_archive libvorbisfile "$CACHE/build/vorbis" "$src/lib/vorbisfile.c"
    stamp vorbis
  fi
  if ! built freetype; then
    say "FreeType"
    cmake_lib freetype "$(fetch_source freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    stamp freetype
  fi
  if ! built sdl2_image; then
    say "SDL2_image (PNG through its bundled stb_image)"
    cmake_lib sdl2_image "$(fetch_source libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
      -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
    stamp sdl2_image
  fi
  if ! built sdl2_ttf; then
    say "SDL2_ttf"
    cmake_lib sdl2_ttf "$(fetch_source libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
      -DSDL2TTF_HARFBUZZ=OFF -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DFreetype_DIR="$PREFIX/lib/cmake/freetype"
    stamp sdl2_ttf
  fi
  if ! built sqlite; then
    say "SQLite (amalgamation made with tclsh, compiled with emcc)"
    local src
    src="$(fetch_source sqlite3)"
    if [ ! -f "$src/sqlite3.c" ]; then
      (cd "$src" && ./configure >"$CACHE/build/sqlite-configure.log" 2>&1 && make sqlite3.c >>"$CACHE/build/sqlite-configure.log" 2>&1) ||
        { say "sqlite3.c failed; see $CACHE/build/sqlite-configure.log"; exit 1; }
    fi
    # No threads and no WAL (it needs shared memory): the store commits
    # with a rollback journal, the same atomicity.
    emcc $EMFLAGS -c "$src/sqlite3.c" -o "$CACHE/build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL \
      -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
    emar rcs "$PREFIX/lib/libsqlite3.a" "$CACHE/build/sqlite3.o"
    cp "$src/sqlite3.h" "$PREFIX/include/"
    stamp sqlite
  fi
  if ! built md; then
    say "libmd (MD5)"
    local src
    src="$(fetch_source libmd)"
    mkdir -p "$CACHE/build/md"
    : > "$CACHE/build/md/config.h"  # its configure results: none that md5.c needs
    compile_archive libmd "$CACHE/build/md" -I"$src/include" -I"$CACHE/build/md" "$src/src/md5.c"
    cp "$src/include/md5.h" "$PREFIX/include/"
    stamp md
  fi
  # OpenAL is emscripten's own library; the audio back end also names
  # OpenAL Soft's extensions (its test loopback, absent in a browser), so
  # it compiles against the headers of Debian's libopenal-dev (the same API).
  # Copied with their times, so an unchanged header rebuilds nothing.
  mkdir -p "$PREFIX/include/AL"
  cp -p /usr/include/AL/al.h /usr/include/AL/alc.h /usr/include/AL/alext.h /usr/include/AL/efx.h "$PREFIX/include/AL/"
  # Header-only libraries come from Debian's packages (installed by
  # install-deps.sh); only their own folders are shown to emcc.
  mkdir -p "$PREFIX/header-only"
  ln -sfn /usr/include/nlohmann "$PREFIX/header-only/nlohmann"
  ln -sfn /usr/include/CLI "$PREFIX/header-only/CLI"
}

build_native_data() {
  say "native build of the data (levels, generated art and sound)"
  [ -f "$NATIVE/build.ninja" ] || cmake -S "$ROOT" -B "$NATIVE" -G Ninja >/dev/null
  cmake --build "$NATIVE" -j "$JOBS" --target trickline_data trickline_art trickline_sounds
}

# Lighter copies for the download, the same game: PNGs recompressed
# losslessly (same pixels, same colour type), and the font cut down to
# Latin-1, Latin Extended-A, common punctuation and symbols and every
# character the game's sources and level texts hold. Made once per source
# version in $CACHE/slim; a copy keeps its mtime, so the package is only
# made again when one changes.
FONT_RANGES="U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+25A0-25CF"
slim_data() {
  local stage="$1" slim="$CACHE/slim" rel
  mkdir -p "$slim"
  local stale=()
  while IFS= read -r rel; do
    if [ ! -f "$slim/$rel" ] || [ "$NATIVE/data/$rel" -nt "$slim/$rel" ]; then stale+=("$rel"); fi
  done < <(cd "$stage" && find . -name '*.png' | sed 's|^\./||')
  if [ ${#stale[@]} -gt 0 ]; then
    say "recompressing ${#stale[@]} PNGs"
    printf '%s\n' "${stale[@]}" | (cd "$NATIVE/data" && xargs -d '\n' -P "$JOBS" -I{} sh -c \
      'mkdir -p "$(dirname "$1/$2")" && optipng -quiet -o2 -nc -nb -force -out "$1/$2.tmp" "$2" && mv "$1/$2.tmp" "$1/$2"' \
      _ "$slim" {})
  fi
  local font chars="$slim/font-chars.txt"
  cat "$ROOT"/src/*/*.cpp "$ROOT"/src/*/*.h "$stage"/Levels/*/*.txt "$stage"/RaceLevels/*.txt > "$chars" 2>/dev/null || true
  for font in "$stage"/fonts/*.ttf; do
    [ -f "$font" ] || continue
    rel="fonts/$(basename "$font")"
    mkdir -p "$slim/fonts"
    pyftsubset "$NATIVE/data/$rel" --unicodes="$FONT_RANGES" --text-file="$chars" --layout-features='*' \
      --notdef-outline --name-IDs='*' --name-languages='*' --drop-tables+=FFTM --output-file="$slim/$rel.tmp"
    # Replaced only when different, so an unchanged subset keeps its time.
    if cmp -s "$slim/$rel.tmp" "$slim/$rel"; then rm "$slim/$rel.tmp"; else mv "$slim/$rel.tmp" "$slim/$rel"; fi
  done
  (cd "$slim" && find . -type f \( -name '*.png' -o -name '*.ttf' \) | sed 's|^\./||') | while IFS= read -r rel; do
    if [ -f "$stage/$rel" ]; then cp -p "$slim/$rel" "$stage/$rel"; fi
  done
}

# What the page needs only after its first frame: the sound clips (the
# menu is built after the title), the races' ghosts and the art of the
# locations past the first (all locked on a first visit). They go into a
# second package, later.data, that the page loads once it has drawn.
LATER=('./sounds/*.wav' './RecordingsBIN' './textures/location[2-9]_*')

# The packaged data: build/data without CMake's own files or the build's
# scratch, split into the first package and the later one. A stamp tells
# the link to package its folder again when something in it changed.
stage_data() {
  local stage="$OUT/cmake/data" later="$OUT/cmake/data-later" p
  rm -rf "$stage/ghost_saves"  # left by builds that packaged it
  mkdir -p "$stage" "$later"
  # Left in the first package by builds that had them there.
  rm -rf "$stage"/sounds/music*.ogg "$stage"/sounds/*.wav "$stage"/RecordingsBIN "$stage"/textures/location[2-9]_*
  # ghost_saves is the ghost recorder's scratch folder: its ghosts are in RecordingsBIN.
  # The music is in no package: the page fetches it after the first frame
  # (OUT/music), the menu's piece first.
  local skip=(--exclude=CMakeFiles --exclude='*.cmake' --exclude=ghost_saves --exclude='*.log' --exclude='music*.ogg')
  local later_skip=()
  for p in "${LATER[@]}"; do later_skip+=(--exclude="$p"); done
  tar -C "$NATIVE/data" "${skip[@]}" "${later_skip[@]}" -cf - . | tar -C "$stage" -xf -
  # shellcheck disable=SC2068  # the patterns are meant to expand, in the data folder
  (cd "$NATIVE/data" && tar "${skip[@]}" -cf - ${LATER[@]}) | tar -C "$later" -xf -
  mkdir -p "$OUT/music"
  cp -p "$NATIVE"/data/sounds/music*.ogg "$OUT/music/"
  slim_data "$stage"
  slim_data "$later"
  for p in "$stage" "$later"; do
    if [ ! -f "$p.stamp" ] || [ -n "$(find "$p" -newer "$p.stamp" -print -quit)" ]; then
      touch "$p.stamp"
    fi
  done
  if [ ! -f "$OUT/later.data" ] || [ "$later.stamp" -nt "$OUT/later.data" ]; then
    say "the later package"
    (cd "$OUT/cmake" && python3 "$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py" \
      "$OUT/later.data" --preload "data-later@/data" --js-output="$OUT/later.js" >/dev/null)
  fi
}

build_game() {
  say "the game with emcc"
  mkdir -p "$OUT/cmake"
  stage_data
  # -O2, not -Os: at -Os the draw list and the steps took twice the main
  # thread's time (small helpers left uninlined), for 2 % less download.
  emcmake cmake -S "$ROOT" -B "$OUT/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DTRICKLINE_WEB_PREFIX="$PREFIX" \
    -DTRICKLINE_WEB_OUT="$OUT" -DTRICKLINE_WEB_DATA="$OUT/cmake/data" -DTRICKLINE_WEB_ICONS="$NATIVE/icons" >/dev/null
  cmake --build "$OUT/cmake" -j "$JOBS" --target trickline_web
}

bash "$ROOT/scripts/install-deps.sh"
install_packages
build_libraries
build_native_data
build_game
say "done: $(du -sh "$OUT" --exclude=cache --exclude=cmake | cut -f1) in $OUT (serve it with make serve-web)"
