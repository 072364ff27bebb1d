#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal build and in
# the AddressSanitizer + UndefinedBehaviorSanitizer build, with warnings as errors; then runs
# the fuzzers for a minute, the web page's tests in headless Chromium, and two builds of the
# web libraries sharing one cache. A test that cannot be built here (a missing dependency)
# fails the build, and the window tests fail without an X server: nothing is silently left out.
set -euo pipefail
cd "$(dirname "$0")/.."

# The window tests need an X server each (they move the pointer and take the keyboard): when no
# display is given, start private Xvfb servers, each on a display it picks itself, make sure
# each answers, and hand them to ctest as its "displays" (tests/given_display.json is the one
# display a given DISPLAY is). A window test plays in real time on about half a core: half the
# cores and one more, two to four displays.
xvfb_pids=()
spec=""
cleanup() {
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$spec" ]; then rm -f "$spec"; fi
}
trap cleanup EXIT
start_xvfb() {
  local number_file number
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pids+=($!)
  for _ in $(seq 100); do
    if grep -q '^[0-9]' "$number_file" 2>/dev/null || ! kill -0 "$!" 2>/dev/null; then break; fi
    sleep 0.1
  done
  number="$(head -n1 "$number_file")"
  rm -f "$number_file"
  if [ -z "$number" ] || ! DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
    echo "parlour: Xvfb did not start; the window tests cannot run" >&2
    exit 1
  fi
  displays+=("$number")
}
start_displays() {
  local count=$1 ids=() n
  displays=()
  for _ in $(seq "$count"); do start_xvfb; done
  for n in "${displays[@]}"; do ids+=("{\"id\": \"x$n\", \"slots\": 1}"); done
  spec="$(mktemp --suffix=.json)"
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": [%s]}]}\n' \
    "$(IFS=,; echo "${ids[*]}")" >"$spec"
  export DISPLAY=":${displays[0]}"
  echo "== Xvfb on displays ${displays[*]/#/:}"
}

jobs="$(nproc)"
display_count=$((jobs / 2 + 1))
if ((display_count > 4)); then display_count=4; fi
resources=()
status=0
for preset in ci ci-asan; do
  scripts/setup.sh "$preset"
  if [ -z "${DISPLAY:-}" ]; then start_displays "$display_count"; fi
  if [ -n "$spec" ]; then resources=(--resource-spec-file "$spec"); fi
  echo "== tests: $preset"
  if ! ctest --preset "$preset" -j "$jobs" --no-tests=error "${resources[@]}"; then status=1; fi
done
if ! scripts/fuzz.sh 60; then status=1; fi
# The web page, built from the same sources, played in headless Chromium.
if ! scripts/web-test.sh ci; then status=1; fi
# Two builds of the web libraries sharing a cache take turns (one build of its own, on a
# private cache: a few minutes).
if ! tests/web/web_deps_test.sh; then status=1; fi
exit $status
