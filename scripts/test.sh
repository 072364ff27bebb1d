#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal build and in
# the AddressSanitizer + UndefinedBehaviorSanitizer build. Warnings are errors in both. Then
# the web page's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window tests need an X server: start a private Xvfb when none is given.
xvfb_pid=""
cleanup() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

jobs="$(nproc)"
status=0
for preset in ci ci-asan; do
  scripts/setup.sh "$preset"
  if [ -z "${DISPLAY:-}" ] && [ -z "$xvfb_pid" ] && command -v Xvfb >/dev/null; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY="$display"
    sleep 1
  fi
  echo "== tests: $preset"
  if ! ctest --preset "$preset" -j "$jobs"; then status=1; fi
done
# The web page, built from the same sources, played in headless Chromium.
if ! scripts/web-test.sh ci; then status=1; fi
exit $status
