#!/usr/bin/env bash
# Installs what is missing, builds the release build and makes the Debian package
# build/release/parlour_<version>_<arch>.deb; install it with
#   sudo apt-get install ./build/release/parlour_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
cpack --config build/release/CPackConfig.cmake -B build/release
