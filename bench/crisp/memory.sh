#!/usr/bin/env bash
# The desktop window's resident memory after each screen (loading, main, selection, each trick)
# at 768 x 1024 (1x art) and 1536 x 2048 (2x art), with the asset folder as built and without
# its backdrops (what they add). All four runs at once, each in real time (about 50 s).
#   bench/crisp/memory.sh [build folder]   (default build/ci; needs DISPLAY)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/ci}"
program="$build/desktop/parlour"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bare"
cp -r "$build/assets/." "$work/bare/"
rm -f "$work/bare/"*_backdrop.png "$work/bare/2x/"*_backdrop.png
cat >"$work/screens.script" <<'SCRIPT'
at 9 touch 122 120
at 11 touch 649.56 564.91
at 13.5 touch 369.02 600
at 22.5 key back
at 25 touch 649.56 564.91
at 27.5 touch 369.02 400
at 33.5 key back
at 36 touch 649.56 564.91
at 38.5 touch 369.02 200
at 46 quit
SCRIPT
moments=("loading 8.5" "main 10.8" "selection 13.3" "trick1 22" "trick2 33" "trick3 45.5")
run() {  # tag size folder
  "$program" --mute --seed 3 --size "$2" --assets "$3" --script "$work/screens.script" \
    >/dev/null 2>&1 &
  local pid=$! start
  start=$(date +%s.%N)
  for m in "${moments[@]}"; do
    local at="${m#* }"
    while (( $(echo "$(date +%s.%N) - $start < $at" | bc) )); do sleep 0.05; done
    echo "$1 ${m% *} $(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)" >>"$work/rss"
  done
  wait "$pid" || true
}
run "1x" 768x1024 "$build/assets" &
run "1x-no-backdrops" 768x1024 "$work/bare" &
run "2x" 1536x2048 "$build/assets" &
run "2x-no-backdrops" 1536x2048 "$work/bare" &
wait
echo "== the window's resident memory after each screen, MB"
printf '  %-10s %10s %18s %10s %18s\n' screen "1x" "1x no backdrops" "2x" "2x no backdrops"
for m in "${moments[@]}"; do
  s="${m% *}"
  row=()
  for tag in 1x 1x-no-backdrops 2x 2x-no-backdrops; do
    kb=$(awk -v t="$tag" -v s="$s" '$1 == t && $2 == s {print $3}' "$work/rss")
    row+=("$(echo "scale=1; ${kb:-0} / 1024" | bc)")
  done
  printf '  %-10s %10s %18s %10s %18s\n' "$s" "${row[@]}"
done
