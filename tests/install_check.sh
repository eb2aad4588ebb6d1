#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a player's system
# would have it: the installed game finds its own data and rides a packaged
# level headless; the menu entry and the AppStream data validate; the icon
# and the manual page are in place.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

out="$(cd / && env -u TRICKLINE_DATA "$prefix/bin/trickline" --headless --json --level 1-1 --frames 120 \
        --save-dir "$prefix/save")"
echo "$out" | grep -q '"frames":120' || { echo "install: the installed game did not ride level 1-1: $out"; exit 1; }
echo "$out" | grep -q '"gameState"' || { echo "install: no run outcome: $out"; exit 1; }
[ -s "$prefix/save/trickline.log" ] || { echo "install: no log in the save folder"; exit 1; }

desktop-file-validate "$prefix/share/applications/org.trickline.Trickline.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.trickline.Trickline.metainfo.xml" > /dev/null
for size in 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/trickline.png"
  [ -s "$icon" ] || { echo "install: missing icon $icon"; exit 1; }
done
[ -s "$prefix/share/man/man6/trickline.6" ] || { echo "install: missing manual page"; exit 1; }
# Only what the game reads: no build files, no saves or logs of build-time runs.
for entry in "$prefix"/share/trickline/*; do
  case "$(basename "$entry")" in
    Levels|RaceLevels|RecordingsBIN|fonts|sounds|textures) ;;
    *) echo "install: $entry is not game data"; exit 1 ;;
  esac
done
leftovers="$(find "$prefix/share/trickline" \( -name '*.sqlite*' -o -name '*.log' -o -name '*.cmake' \) -print)"
[ -z "$leftovers" ] || { echo "install: build leftovers in the data: $leftovers"; exit 1; }
[ -s "$prefix/share/trickline/Levels/Location1/Level1.txt" ] || { echo "install: no level texts"; exit 1; }
echo "install: ok"
