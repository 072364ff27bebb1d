# Sourced by the web scripts: the environment Debian's emscripten needs to build the page.
# - emcc's own tools find their Node.js modules in Debian's folder;
# - Debian's emscripten cache is read-only, so the builds work on a writable copy of it, kept
#   in the web cache beside the built libraries.
export PARLOUR_WEB_CACHE="${PARLOUR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/parlour-web}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export EM_CACHE="$PARLOUR_WEB_CACHE/emscripten-cache"
export EM_FROZEN_CACHE=""
if [ ! -f "$EM_CACHE/.copied" ]; then
  mkdir -p "$PARLOUR_WEB_CACHE"
  rm -rf "$EM_CACHE"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
  rm -f "$EM_CACHE/cache.lock"
  touch "$EM_CACHE/.copied"
fi
