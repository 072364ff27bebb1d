#!/usr/bin/env bash
# Headless screenshots of every screen, densely: the front screens' script and each trick's
# performance script played with a screenshot every few frames, written to one folder. Two
# sweeps (say before and after a change to the drawing) compare with `cmp` file by file.
# Usage: scripts/screenshot_sweep.sh PARLOUR_BINARY OUT_DIR [EVERY_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

binary="$1"
out="$2"
every="${3:-0.25}"
mkdir -p "$out"

# name seed script
runs=(
  "front 1 tests/screens/front_screenshots.script"
  "trick1 11 tests/tricks/trick1/trick1_performance.script"
  "trick2 7 tests/tricks/trick2/trick2_performance.script"
  "trick3 42 tests/tricks/trick3/trick3_reveal.script"
)
for run in "${runs[@]}"; do
  read -r name seed script <<<"$run"
  end="$(awk '$3 == "quit" { print $2 }' "$script")"
  sweep="$(mktemp)"
  # The script's own commands (its screenshots into the sweep folder), then one screenshot
  # every `every` seconds up to its quit. Commands at the same time keep their order.
  sed "s#docs/screenshots/#$out/$name-own-#" "$script" >"$sweep"
  awk -v end="$end" -v every="$every" -v out="$out" -v name="$name" 'BEGIN {
    n = 0
    for (t = 0; t < end; t += every) printf "at %.3f screenshot %s/%s-%04d.png\n", t, out, name, n++
  }' >>"$sweep"
  "$binary" --headless --seed "$seed" --script "$sweep"
  rm -f "$sweep"
done
echo "screenshots in $out: $(ls "$out" | wc -l)"
