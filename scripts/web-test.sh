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
# Each file's tests play one after another in a page of their own, in real time, a page taking
# one to two cores while it draws (Chromium's software WebGL): a page for every three cores,
# two at least. The files with the longest runs of tricks start first, so that none of them is
# left playing alone at the end.
# (Debian's Node.js 18 cannot be told, and runs its own choice.)
pages=$(($(nproc) / 3))
if ((pages < 2)); then pages=2; fi
concurrency=()
if [[ "$(node --help)" == *--test-concurrency* ]]; then concurrency=(--test-concurrency="$pages"); fi
first=(touch_boxes_three_row grid_trick screen_reader touch_boxes_grid page_lifecycle
  touch_boxes_front sideways tricks_sheet three_row_trick)
files=()
for name in "${first[@]}"; do
  if [ -f "$name.test.mjs" ]; then files+=("$name.test.mjs"); fi
done
for file in *.test.mjs; do
  case " ${files[*]} " in *" $file "*) ;; *) files+=("$file") ;; esac
done
PARLOUR_ASSET_DIR="$PWD/../../build/$preset/assets" node --test "${concurrency[@]}" "${files[@]}"
