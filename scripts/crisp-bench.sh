#!/usr/bin/env bash
# Prints the figures of the art's densities: sharpness in the page (390 x 844 x 3, 768 x 1024 x
# 2) against the page's own HTML text, and in headless 1536 x 2048 against 768 x 1024, each
# with the 2x art and without; the page's WebAssembly heap and load to first frame; the
# window's resident memory after every screen at 1x and 2x, with and without the backdrops.
# Builds the page (and the ci build) first; the window runs in a private Xvfb when no display
# is set. PARLOUR_CRISP_CROPS=DIR also writes before/after crops of a card and a prompt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh ci
scripts/need-packages.sh chromium node-ws xvfb bc
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi' EXIT
if [ -z "${DISPLAY:-}" ]; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1920x2160x24 -nolisten tcp 2>/dev/null & echo "pid $!")
  read -r _ xvfb_pid <&3
  read -r display_number <&3
  export DISPLAY=":$display_number"
fi
PARLOUR_ASSET_DIR="$PWD/build/ci/assets" node bench/crisp/sharpness.mjs
node bench/crisp/page_memory.mjs
bench/crisp/memory.sh build/ci
