#!/usr/bin/env bash
# Builds the release preset and prints every benchmark figure: the window benchmark (the
# game against plain SDL2 in a real window: each screen's busiest moment, a still screen,
# scene changes, cold start), the start-up asset check, and the offscreen frame and engine
# benchmarks. Without a display it runs the window benchmark in a private Xvfb server.
# Usage: scripts/bench.sh [REPETITIONS]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

reps="${1:-5}"
scripts/setup.sh release >/dev/null

xvfb_pid=""
cleanup() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  sleep 1
fi

echo "== window benchmark"
build/release/bench/bench_window_frames "$reps" 2>/dev/null
echo
echo "== asset check benchmark"
build/release/bench/bench_asset_check "$reps"
echo
echo "== offscreen frame benchmark"
build/release/bench/bench_platform_frame --benchmark_repetitions="$reps" \
  --benchmark_report_aggregates_only=true 2>/dev/null
echo
echo "== engine benchmark"
build/release/bench/bench_engine 2>/dev/null
