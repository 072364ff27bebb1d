#!/usr/bin/env bash
# Builds the web page into build/web/page: installs what is missing (Debian packages only),
# draws the art with the native asset generator (and the manifest's screenshots with the native
# game, headless), builds the web libraries once into their
# cache (scripts/web-deps.sh) and compiles the game to WebAssembly.
#
# Usage: scripts/web-build.sh [native-preset]   (the preset whose assets the page takes;
#                                                default: release)
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-release}"
scripts/need-packages.sh emscripten ninja-build dpkg-dev xz-utils fonttools fontconfig pngquant \
  fonts-dejavu-core nodejs
# The art: the native asset generator, in the native build of that preset.
scripts/setup.sh "$preset" >&2
assets="$PWD/build/$preset/assets"

source scripts/web-env.sh
prefix="$(scripts/web-deps.sh | tail -1)"

# A build configured against other libraries (an older prefix) keeps their folders in its
# cache: it starts afresh instead.
fresh=()
if [ "$(cat build/web/parlour-web-prefix 2>/dev/null)" != "$prefix" ]; then fresh=(--fresh); fi
emcmake cmake "${fresh[@]}" -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DPARLOUR_HOST_ASSET_DIR="$assets" \
  -DPARLOUR_HOST_PROGRAM="$PWD/build/$preset/desktop/parlour" >build/web-configure.log 2>&1 ||
  {
    cat build/web-configure.log >&2
    exit 1
  }
echo "$prefix" >build/web/parlour-web-prefix
cmake --build build/web -j "${PARLOUR_JOBS:-$(nproc)}"
echo "parlour: the page is in build/web/page" >&2
