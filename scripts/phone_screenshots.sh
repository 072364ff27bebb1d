#!/usr/bin/env bash
# The screenshots in docs/screenshots: every screen as the front screens' and the tricks'
# scripts take them, at the design's own size (768 x 1024) and on a phone upright (390 x 844)
# and turned (844 x 390), backdrops and all: phone-<size>-<name>.png.
# Usage: scripts/phone_screenshots.sh [PARLOUR_BINARY]   (default: build/ci/desktop/parlour)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/ci/desktop/parlour}"

# seed script
runs=(
  "1 tests/screens/front_screenshots.script"
  "11 tests/tricks/trick1/trick1_performance.script"
  "7 tests/tricks/trick2/trick2_performance.script"
  "42 tests/tricks/trick3/trick3_reveal.script"
)
for run in "${runs[@]}"; do
  read -r seed script <<<"$run"
  "$binary" --headless --seed "$seed" --script "$script" >/dev/null
  for size in 390x844 844x390; do
    sized="$(mktemp)"
    sed "s#docs/screenshots/#docs/screenshots/phone-$size-#" "$script" >"$sized"
    "$binary" --headless --seed "$seed" --size "$size" --script "$sized" >/dev/null
    rm -f "$sized"
  done
done
ls docs/screenshots/phone-*.png | wc -l | xargs echo "phone screenshots:"
