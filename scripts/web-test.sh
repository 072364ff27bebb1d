#!/usr/bin/env bash
# The web page's tests: builds the page (its art from the native build of the given preset)
# and plays it in headless Chromium on phone viewports by touch. Installs what is missing, from
# Debian's packages only: Chromium, and node-ws for talking to it (web/tests/browser.mjs).
#
# Usage: scripts/web-test.sh [native-preset]   (default: ci)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"

scripts/web-build.sh "$preset"
scripts/need-packages.sh chromium node-ws

echo "== tests: web"
cd web/tests
# Two pages at a time where Node.js can say so (Debian's Node.js 18 runs its own choice).
concurrency=()
if [[ "$(node --help)" == *--test-concurrency* ]]; then concurrency=(--test-concurrency=2); fi
PARLOUR_ASSET_DIR="$PWD/../../build/$preset/assets" node --test "${concurrency[@]}" .
