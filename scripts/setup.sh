#!/usr/bin/env bash
# Installs the Debian packages parlour needs (only those missing), then configures and builds
# one CMake preset. Usage: scripts/setup.sh [preset]   (default: release)
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-release}"

packages=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra
  libcairo2-dev libmp3lame-dev libmpg123-dev libpng-dev
  default-jdk-headless
  clang-14 libclang-rt-14-dev
  xvfb xdotool x11-utils
  desktop-file-utils appstream file
  python3-markdown
)

scripts/need-packages.sh "${packages[@]}"

cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
