#!/usr/bin/env bash
# The page's denser art: the 2x copies of the asset folder (SOURCE, its 2x/ folder) but those
# named as 1x only, each quantized to a palette of at most 256 colours by pngquant (the lossless
# copy where that would not keep the picture), into OUT.
#   web/dense_art.sh PNGQUANT SOURCE OUT [NAME_OR_PATTERN...]   (the names kept at 1x)
set -euo pipefail
pngquant="$1" source="$2" out="$3"
shift 3
rm -rf "$out"
mkdir -p "$out"
for f in "$source"/*.png; do
  name="$(basename "$f")"
  keep=1
  for skip in "$@"; do
    # shellcheck disable=SC2053
    if [[ "$name" == $skip ]]; then keep=0; fi
  done
  if [ "$keep" = 1 ]; then printf '%s\0' "$name"; fi
done | xargs -0 -P "${PARLOUR_JOBS:-6}" -I{} sh -c \
  '"$0" --quality 85-100 --speed 3 --strip --force --output "$2/$3" "$1/$3" || cp "$1/$3" "$2/$3"' \
  "$pngquant" "$source" "$out" {}
