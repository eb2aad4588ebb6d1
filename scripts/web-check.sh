#!/usr/bin/env bash
# The browser test of the web build: installs headless Chromium (Debian)
# and puppeteer-core (npm) if missing, then runs tests/web/page_test.mjs
# against build-web/. Screenshots go to build-web/test-shots/.
#   scripts/web-check.sh [build-web]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WEB="$(cd "${1:-$ROOT/build-web}" 2>/dev/null && pwd || true)"
if [ -z "$WEB" ] || [ ! -f "$WEB/index.wasm" ]; then
  echo "web-check: skipped: no web build (run make web first)"
  exit 0
fi
if ! command -v chromium >/dev/null; then
  [ "$(id -u)" -eq 0 ] || { echo "web-check: needs chromium; run as root: apt-get install chromium"; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends chromium
fi
TOOLS="$WEB/test-tools"
if [ ! -d "$TOOLS/node_modules/puppeteer-core" ]; then
  mkdir -p "$TOOLS"
  # puppeteer-core downloads no browser; Debian's Chromium is the one driven.
  npm install --prefix "$TOOLS" --no-audit --no-fund --loglevel=error puppeteer-core@24 >/dev/null
fi
start=$(date +%s)
node "$ROOT/tests/web/page_test.mjs" --dir "$WEB" --tools "$TOOLS" --solutions "$ROOT/data/Solutions"
echo "web-check: $(( $(date +%s) - start )) s"
