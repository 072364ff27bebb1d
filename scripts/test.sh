#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal build and in
# the AddressSanitizer + UndefinedBehaviorSanitizer build, with warnings as errors; then runs
# the fuzzers for a minute, the web page's tests in headless Chromium, and two builds of the
# web libraries sharing one cache. A test that cannot be built here (a missing dependency)
# fails the build, and the window tests fail without an X server: nothing is silently left out.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window tests need an X server: when none is given, start a private Xvfb on a display it
# picks itself, and make sure it answers before any test runs.
xvfb_pid=""
cleanup() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT
start_xvfb() {
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if grep -q '^[0-9]' "$number_file" 2>/dev/null || ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$number_file")"
  rm -f "$number_file"
  if [ "$DISPLAY" = ":" ] || ! xdpyinfo >/dev/null 2>&1; then
    echo "parlour: Xvfb did not start; the window tests cannot run" >&2
    exit 1
  fi
  echo "== Xvfb on display $DISPLAY"
}

jobs="$(nproc)"
status=0
for preset in ci ci-asan; do
  scripts/setup.sh "$preset"
  if [ -z "${DISPLAY:-}" ]; then start_xvfb; fi
  echo "== tests: $preset"
  if ! ctest --preset "$preset" -j "$jobs" --no-tests=error; then status=1; fi
done
if ! scripts/fuzz.sh 60; then status=1; fi
# The web page, built from the same sources, played in headless Chromium.
if ! scripts/web-test.sh ci; then status=1; fi
# Two builds of the web libraries sharing a cache take turns (one build of its own, on a
# private cache: a few minutes).
if ! tests/web/web_deps_test.sh; then status=1; fi
exit $status
