#!/usr/bin/env bash
# Builds the libraries the web page links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType and
# zlib) for WebAssembly from Debian's own source packages, once, into a cache outside the clone
# that later builds reuse. The cache is keyed by the package versions, the compiler and this
# script. Prints the prefix the libraries were installed into on its last line.
#
# Builds sharing a cache take turns: a run holds a lock on the cache from its first look to its
# last step, so a second run waits and then uses what the first one built. The lock is this
# run's alone (see parlour_lock_cache in web-env.sh): a run killed outright frees it at once,
# whatever its programs go on doing. A build happens in a private folder and its libraries are
# renamed into place only when every step has succeeded; a failed step prints the end of its
# own log.
#
# Usage: scripts/web-deps.sh          (the cache: $PARLOUR_WEB_CACHE, or ~/.cache/parlour-web)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/web-env.sh
source "$here/web-env.sh"

lock="$PARLOUR_WEB_CACHE/.lock"
mkdir -p "$PARLOUR_WEB_CACHE"
if ! parlour_lock_cache -n; then
  echo "parlour: another build of the web libraries holds $lock; waiting for it to finish" >&2
  parlour_lock_cache || {
    echo "parlour: cannot lock $lock" >&2
    exit 1
  }
fi

packages=(libsdl2 freetype libsdl2-image libsdl2-mixer libsdl2-ttf zlib)

# A private apt configuration: Debian's source lists signed by Debian's archive keyring, with
# their own state in the cache, so the system's lists and settings are left as they are.
apt_dir="$PARLOUR_WEB_CACHE/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  >"$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root")

versions_of() {
  for p in "${packages[@]}"; do
    v="$(apt-cache "${apt_opts[@]}" showsrc --only-source "$p" 2>/dev/null |
      sed -n 's/^Version: //p' | sort -V | tail -1)"
    [ -n "$v" ] || return 1
    echo "$p=$v"
  done
}

if ! versions="$(versions_of)"; then
  apt-get "${apt_opts[@]}" -qq update >&2
  versions="$(versions_of)"
fi
key="$( (
  echo "$versions"
  emcc --version | head -1
  cat "$0"
) | sha256sum | cut -c1-16)"
prefix="$PARLOUR_WEB_CACHE/prefix-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

start=$SECONDS
# Under the lock no other run is building: what an interrupted run left is removed. The
# programs of a run killed outright may still be finishing their step in its folder: it is moved
# out of their way first, and what they write there meanwhile goes at a later run.
rm -rf "$prefix"
for left in "$PARLOUR_WEB_CACHE"/.building-*; do
  if [ -e "$left" ]; then mv -T "$left" "$PARLOUR_WEB_CACHE/.removing-${left##*/.building-}"; fi
done
rm -rf "$PARLOUR_WEB_CACHE"/.removing-* 2>/dev/null || true
# This run's sources, builds and logs, and the libraries until they are whole.
work="$PARLOUR_WEB_CACHE/.building-$key-$$"
trap 'rm -rf "$work"' EXIT
staged="$work/prefix"
mkdir -p "$work" "$staged"
jobs="$(nproc)"
echo "parlour: building the web libraries ($(echo "$versions" | tr '\n' ' ')) into $prefix" >&2

# Prints what a failed step wrote last.
log_end() {
  echo "parlour: $1 failed; the end of its log:" >&2
  tail -40 "$2" >&2
}

# Fetches and unpacks one source package; prints its folder.
unpack() {
  local p="$1" v dir log="$work/unpack-$1.log"
  v="$(echo "$versions" | sed -n "s/^$p=//p")"
  dir="$work/$p"
  (cd "$work" && apt-get "${apt_opts[@]}" -q source --download-only "$p=$v" &&
    dpkg-source --no-check -x "${p}_${v#*:}.dsc" "$dir") >"$log" 2>&1 ||
    {
      log_end "unpacking $p" "$log"
      return 1
    }
  echo "$dir"
}

# Configures, builds and installs one CMake project, static and Release, into the prefix.
build() {
  local name="$1" src="$2"
  shift 2
  local t=$SECONDS log="$work/build-$name.log"
  {
    emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -Wno-dev \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staged" \
      -DCMAKE_FIND_ROOT_PATH="$staged" -DCMAKE_PREFIX_PATH="$staged" \
      -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$work/build-$name" -j "$jobs" &&
      cmake --install "$work/build-$name"
  } >"$log" 2>&1 || {
    log_end "building $name" "$log"
    return 1
  }
  echo "parlour:   $name in $((SECONDS - t)) s" >&2
}

# zlib, static only, with its own configure script (its CMake project builds a shared library
# of the same name beside the static one).
build_zlib() {
  local src="$1" t=$SECONDS log="$work/build-zlib.log"
  (cd "$src" && emconfigure ./configure --static --prefix="$staged" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$log" 2>&1 ||
    {
      log_end "building zlib" "$log"
      return 1
    }
  echo "parlour:   zlib in $((SECONDS - t)) s" >&2
}

zlib="$(unpack zlib)"
build_zlib "$zlib"

sdl="$(unpack libsdl2)"
build SDL2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

# FreeType reads gzip-packed fonts through the zlib above (its own copy of zlib would clash
# with it in the page).
ft="$(unpack freetype)"
build freetype "$ft" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

sdl_dir="$staged/lib/cmake/SDL2"
img="$(unpack libsdl2-image)"
build SDL2_image "$img" -DSDL2_DIR="$sdl_dir" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# SDL2_image 2.6 decodes PNG with stb_image here, yet its package file still asks for libpng.
sed -i 's/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$staged/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

mix="$(unpack libsdl2-mixer)"
build SDL2_mixer "$mix" -DSDL2_DIR="$sdl_dir" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF

ttf="$(unpack libsdl2-ttf)"
build SDL2_ttf "$ttf" -DSDL2_DIR="$sdl_dir" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DFreetype_DIR="$prefix/lib/cmake/freetype" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"

# The package files name the folder they were installed into: the one they will live in.
grep -rlIZ -F "$staged" "$staged" | xargs -0 -r sed -i "s|$staged|$prefix|g"
echo "$versions" >"$staged/.complete"
mv -T "$staged" "$prefix"
echo "parlour: web libraries built in $((SECONDS - start)) s" >&2
echo "$prefix"
