#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset: clang, ASan + UBSan) and runs each for a
# bounded time, starting from its committed corpus in tests/fuzz/corpus. New inputs go to a
# scratch folder, a crashing input to build/fuzz/. The time given is shared by the targets, an
# equal part each. Usage: scripts/fuzz.sh [seconds in all]   (default 90)
set -euo pipefail
cd "$(dirname "$0")/.."

# Event streams of up to 8 KB; scripts up to 64 KB, past the parser's line limit; asset files
# up to 16 KB (pictures up to 512 pixels a side, MP3s of dozens of frames).
targets=(game_events:8192 input_script:65536 file_checks:16384)
seconds=$((${1:-90} / ${#targets[@]}))
scripts/setup.sh fuzz
# Findings name their source lines: the sanitizers look for llvm-symbolizer on the path.
export PATH="/usr/lib/llvm-14/bin:$PATH"
scratch="$(mktemp -d)"
pids=()
trap 'if ((${#pids[@]})); then kill "${pids[@]}" 2>/dev/null || true; fi; rm -rf "$scratch"' EXIT
# The targets run side by side, as many at once as there are cores, each for its own part of
# the time; each one's output is shown whole when it ends.
slots="$(nproc)"
names=()
status=0
finish_oldest() {
  local name="${names[0]}" pid="${pids[0]}"
  names=("${names[@]:1}")
  pids=("${pids[@]:1}")
  if ! wait "$pid"; then
    status=1
    echo "== fuzz: $name failed" >&2
  fi
  cat "$scratch/$name.log"
}
for target in "${targets[@]}"; do
  name="${target%:*}"
  if ((${#pids[@]} >= slots)); then finish_oldest; fi
  echo "== fuzz: $name for $seconds s"
  mkdir -p "$scratch/$name"
  build/fuzz/tests/fuzz/fuzz_$name -max_total_time="$seconds" -max_len="${target#*:}" \
    -print_final_stats=1 -artifact_prefix=build/fuzz/ "$scratch/$name" "tests/fuzz/corpus/$name" \
    >"$scratch/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
while ((${#pids[@]})); do finish_oldest; done
exit $status
