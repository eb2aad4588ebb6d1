#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Trickline
# needs. This is the one place the package list lives. Quick when all of it
# is present already; as a non-root user it prints the apt-get line to run.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config git
  # platform back ends
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
  # command line and JSON
  libcli11-dev nlohmann-json3-dev
  # tests and benchmarks (node runs the web server's own test)
  libgtest-dev libgmock-dev libbenchmark-dev nodejs
  # install checks (.desktop and AppStream validators) and the window under a virtual display
  desktop-file-utils appstream xvfb xauth xdotool
  # build-time art generator
  libcairo2-dev
  # sound: OpenAL Soft back end, streamed Ogg Vorbis music, the build-time
  # sound generator (FluidSynth with a General MIDI SoundFont) and its
  # spectrogram previews
  libopenal-dev libvorbis-dev libogg-dev libfluidsynth-dev timgm6mb-soundfont sox
  # saved progress (SQLite store, MD5 guards) and the libFuzzer build
  libsqlite3-dev libmd-dev clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages; run as root:"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
