#!/usr/bin/env bash
# The desktop window's resident memory after each screen (loading, main, selection, each trick),
# and the most it held up to then (peak), beside its anchor in the same run: the plain SDL2 loop
# showing one picture and waiting (bench_anchor still) in a window of each size. The game at
# 768 x 1024 (1x art), 1536 x 2048 (2x art) and the default size (no --size; on $DEFAULT_DISPLAY
# when set, e.g. a 1280 x 1024 screen), each with the asset folder as built and without its
# backdrops (what they add), and at 2x with the scenery (backgrounds and backdrops) at 1x: the
# folder without their 2x copies. Beside the 2x run, in the same batch, the same 1536 x 2048
# window with every image at 1x (the folder without its 2x copies): what the denser art alone
# costs, the window's size aside. Three runs at a time at most, each in real time (about 50 s;
# the whole about 4 minutes): a window that falls behind its script on a busy machine is
# measured on the wrong screen.
#   bench/crisp/memory.sh [build folder]   (default build/ci; needs DISPLAY)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/ci}"
program="$build/desktop/parlour"
anchor="$build/bench/bench_anchor"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bare" "$work/soft" "$work/flat"
cp -r "$build/assets/." "$work/bare/"
rm -f "$work/bare/"*_backdrop.png "$work/bare/2x/"*_backdrop.png
cp -r "$build/assets/." "$work/soft/"
rm -f "$work/soft/2x/"*_backdrop.png "$work/soft/2x/"*_BG.png "$work/soft/2x/loading_screen_bg.png"
cp -r "$build/assets/." "$work/flat/"
rm -rf "$work/flat/2x"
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
sample() {  # tag pid: the resident memory at each moment from now
  local start
  start=$(date +%s.%N)
  for m in "${moments[@]}"; do
    local at="${m#* }"
    while (( $(echo "$(date +%s.%N) - $start < $at" | bc) )); do sleep 0.05; done
    echo "$1 ${m% *} $(awk '/VmRSS/ {print $2}' "/proc/$2/status" 2>/dev/null || echo 0)" >>"$work/rss"
  done
  echo "$1 peak $(awk '/VmHWM/ {print $2}' "/proc/$2/status" 2>/dev/null || echo 0)" >>"$work/rss"
  wait "$2" || true
}
run() {  # tag size-or-"default" folder
  local size=()
  [ "$2" = default ] || size=(--size "$2")
  if [ "$2" = default ] && [ -n "${DEFAULT_DISPLAY:-}" ]; then
    DISPLAY="$DEFAULT_DISPLAY" "$program" --mute --seed 3 "${size[@]}" --assets "$3" \
      --script "$work/screens.script" >/dev/null 2>&1 &
  else
    "$program" --mute --seed 3 "${size[@]}" --assets "$3" --script "$work/screens.script" \
      >/dev/null 2>&1 &
  fi
  sample "$1" $!
}
plain() {  # tag size image
  "$anchor" still "$3" 47 "$2" >/dev/null 2>&1 &
  sample "$1" $!
}
plain "plain" 768x1024 "$build/assets/loading_screen_bg.png" &
run "1x" 768x1024 "$build/assets" &
run "1x-bare" 768x1024 "$work/bare" &
wait
plain "plain-2x" 1536x2048 "$build/assets/2x/loading_screen_bg.png" &
run "2x" 1536x2048 "$build/assets" &
run "2x-1x-art" 1536x2048 "$work/flat" &
wait
run "2x-bare" 1536x2048 "$work/bare" &
run "2x-soft" 1536x2048 "$work/soft" &
wait
run "default" default "$build/assets" &
run "default-bare" default "$work/bare" &
wait
tags=(plain 1x 1x-bare default default-bare plain-2x 2x-1x-art 2x 2x-bare 2x-soft)
mb() { awk -v t="$1" -v s="$2" '$1 == t && $2 == s {printf "%.1f", $3 / 1024}' "$work/rss"; }
echo "== the window's resident memory after each screen, MB (plain: the plain SDL2 loop)"
printf '  %-10s' screen
printf ' %13s' "${tags[@]}"
echo
for m in "${moments[@]}" "peak 0"; do
  s="${m% *}"
  printf '  %-10s' "$s"
  for tag in "${tags[@]}"; do printf ' %13s' "$(mb "$tag" "$s")"; done
  echo
done
ratio() { echo "scale=3; $(mb "$1" trick3) / $(mb "$2" trick3)" | bc; }
echo "== after every screen: 1x $(ratio 1x plain) x the plain loop; default size $(ratio default plain) x;" \
  "2x $(ratio 2x 1x) x the 1x figure ($(ratio 2x plain-2x) x the plain loop at its size);" \
  "2x with 1x scenery $(ratio 2x-soft 1x) x the 1x figure"
echo "== the same 1536 x 2048 window: 2x art $(ratio 2x 2x-1x-art) x the 1x art;" \
  "2x with 1x scenery $(ratio 2x-soft 2x-1x-art) x; 1x art $(ratio 2x-1x-art plain-2x) x the plain loop"
