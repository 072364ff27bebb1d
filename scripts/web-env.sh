# Sourced by the web scripts: the environment Debian's emscripten needs to build the page.
# - emcc's own tools find their Node.js modules in Debian's folder;
# - Debian's emscripten cache is read-only, so the builds work on a writable copy of it, kept
#   in the web cache beside the built libraries. The copy is made under the cache's lock (see
#   web-deps.sh), beside its place, and renamed into place whole.
export PARLOUR_WEB_CACHE="${PARLOUR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/parlour-web}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export EM_CACHE="$PARLOUR_WEB_CACHE/emscripten-cache"
export EM_FROZEN_CACHE=""

# The web cache's lock, taken for this shell. It is held by a flock process of its own (its id in
# PARLOUR_CACHE_LOCK), which the kernel ends the moment this shell ends, however it ends
# (setpriv's --pdeathsig), and no program the shell runs ever has the lock file open (flock's
# --close): a run killed outright frees the cache at once, even while the programs of the step
# it was in run on. `parlour_lock_cache -n` gives up at once when another run holds it (false).
parlour_lock_cache() {
  local said=""
  exec 8< <(exec setpriv --pdeathsig KILL flock "$@" --close "$PARLOUR_WEB_CACHE/.lock" \
    setpriv --pdeathsig KILL sh -c 'echo locked; exec sleep infinity')
  PARLOUR_CACHE_LOCK=$!
  read -r -u 8 said || true
  exec 8<&-
  [ "$said" = locked ]
}
# Lets the lock go before this shell ends (it is free when this returns).
parlour_unlock_cache() {
  kill "$PARLOUR_CACHE_LOCK" 2>/dev/null || true
  wait "$PARLOUR_CACHE_LOCK" 2>/dev/null || true
}

if [ ! -f "$EM_CACHE/.copied" ]; then
  mkdir -p "$PARLOUR_WEB_CACHE"
  parlour_lock_cache
  if [ ! -f "$EM_CACHE/.copied" ]; then
    rm -rf "$EM_CACHE" "$EM_CACHE.copying"
    cp -a /usr/share/emscripten/cache "$EM_CACHE.copying"
    rm -f "$EM_CACHE.copying/cache.lock"
    touch "$EM_CACHE.copying/.copied"
    mv -T "$EM_CACHE.copying" "$EM_CACHE"
  fi
  parlour_unlock_cache
fi
