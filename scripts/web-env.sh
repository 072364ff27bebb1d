# Sourced by the web scripts: the environment Debian's emscripten needs to build the page.
# - emcc's own tools find their Node.js modules in Debian's folder;
# - Debian's emscripten cache is read-only, so the builds work on a writable copy of it, kept
#   in the web cache beside the built libraries. The copy is made under the cache's lock (see
#   web-deps.sh), beside its place, and renamed into place whole.
export PARLOUR_WEB_CACHE="${PARLOUR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/parlour-web}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export EM_CACHE="$PARLOUR_WEB_CACHE/emscripten-cache"
export EM_FROZEN_CACHE=""
if [ ! -f "$EM_CACHE/.copied" ]; then
  mkdir -p "$PARLOUR_WEB_CACHE"
  (
    flock 9
    if [ ! -f "$EM_CACHE/.copied" ]; then
      rm -rf "$EM_CACHE" "$EM_CACHE.copying"
      cp -a /usr/share/emscripten/cache "$EM_CACHE.copying"
      rm -f "$EM_CACHE.copying/cache.lock"
      touch "$EM_CACHE.copying/.copied"
      mv -T "$EM_CACHE.copying" "$EM_CACHE"
    fi
  ) 9>>"$PARLOUR_WEB_CACHE/.lock"
fi
