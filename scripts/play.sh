#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game,
# for example: scripts/play.sh --seed 7 --size 600x800
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
exec build/release/desktop/parlour "$@"
