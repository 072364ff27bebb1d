#!/usr/bin/env bash
# The web page's tests: builds the page (its art from the native build of the given preset)
# and plays it in headless Chromium on phone viewports by touch. Installs what is missing:
# Debian's Chromium, and playwright-core from npm (no browser download).
#
# Usage: scripts/web-test.sh [native-preset]   (default: ci)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"

scripts/web-build.sh "$preset"
scripts/need-packages.sh chromium
# npm comes with Node.js from its own packages; with Debian's Node.js it is a package apart.
command -v npm >/dev/null || scripts/need-packages.sh npm
(cd web/tests && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

echo "== tests: web"
cd web/tests
PARLOUR_ASSET_DIR="$PWD/../../build/$preset/assets" node --test --test-concurrency=2 .
