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
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  name="${target%:*}"
  echo "== fuzz: $name for $seconds s"
  mkdir -p "$scratch/$name"
  build/fuzz/tests/fuzz/fuzz_$name -max_total_time="$seconds" -max_len="${target#*:}" \
    -print_final_stats=1 -artifact_prefix=build/fuzz/ "$scratch/$name" "tests/fuzz/corpus/$name"
done
