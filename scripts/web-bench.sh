#!/usr/bin/env bash
# Prints the web page's figures (transfer size, the first visit's bytes, load to first frame,
# the browser's CPU beside the desktop program's on the same screen; the art's backdrop share,
# touch boxes and cost; the server's memory under unfinished requests). Builds the page and the desktop program first; the desktop window
# runs in a private Xvfb when no display is set.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh release
scripts/need-packages.sh chromium node-ws xvfb
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi' EXIT
if [ -z "${DISPLAY:-}" ]; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
  read -r _ xvfb_pid <&3
  read -r display_number <&3
  export DISPLAY=":$display_number"
fi
node web/tests/page_figures.mjs
# The page's server under unfinished, oversized requests against plain Node.js servers.
node web/tests/serve_figures.mjs
# The art on a phone: backdrop against black, the touch boxes in CSS pixels, the backdrops' cost.
PARLOUR_ASSET_DIR="$PWD/build/release/assets" node web/tests/art_figures.mjs
