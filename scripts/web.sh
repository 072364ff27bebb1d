#!/usr/bin/env bash
# Plays the game on a phone: builds the web page (installing what is missing) and serves it.
# Open the address it prints; on a phone on the same network, serve on all addresses:
#   scripts/web.sh                      (http://127.0.0.1:8080/parlour.html)
#   scripts/web.sh --host 0.0.0.0 --port 8080
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh release
exec node web/serve.mjs --root build/web/page "$@"
