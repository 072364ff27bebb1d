#!/usr/bin/env bash
# The installed game and its Debian package, from the outside:
#   package_test.sh BUILD_DIR
# 1. `cmake --install` into a scratch prefix: the desktop entry and the AppStream file pass
#    Debian's validators, and the installed program finds its assets beside itself with no
#    option (a file taken away from the installed folder is missed there, by name).
# 2. `cpack` makes the .deb: section games, dependencies from the program's own libraries plus
#    the font, and the files a player's system needs at their usual places (how the tricks
#    work, which the window's More opens, with the documentation), nothing more.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/parlour_package_XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# 1. The install layout.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/parlour.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.parlour.parlour.metainfo.xml" \
    >"$work/appstream.txt" || { cat "$work/appstream.txt" >&2; fail "appstreamcli validate"; }

printf 'at 9 screenshot %s\nat 9.1 quit\n' "$work/loading.png" >"$work/quit.script"
if ! "$prefix/bin/parlour" --headless --script "$work/quit.script" 2>"$work/run.txt"; then
    cat "$work/run.txt" >&2
    fail "the installed program did not run headless from its own place"
fi
[ -s "$work/loading.png" ] || fail "the installed program wrote no screenshot"
mv "$prefix/share/parlour/assets/Press-Show-.png" "$work/"
set +e
"$prefix/bin/parlour" --headless --script "$work/quit.script" 2>"$work/missing.txt"
status=$?
set -e
if [ "$status" -ne 2 ] || ! grep -q "$prefix/share/parlour/assets is incomplete" "$work/missing.txt" ||
    ! grep -q '"Press-Show-.png"' "$work/missing.txt"; then
    cat "$work/missing.txt" >&2
    fail "the installed program did not look for its assets in $prefix/share/parlour/assets"
fi

# 2. The package.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.txt" ||
    { cat "$work/cpack.txt" >&2; fail "cpack"; exit 1; }
debs=("$work"/package/parlour_*.deb)
[ -f "${debs[0]}" ] || { fail "cpack made no parlour_*.deb"; exit 1; }
deb="${debs[0]}"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = parlour ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
depends="$(field Depends)"
depended="$(sed 's/, /\n/g' <<<"$depends" | awk '{print $1}')"
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 \
    libsdl2-mixer-2.0-0 libfontconfig1 fonts-dejavu-core; do
    grep -qxF "$lib" <<<"$depended" || fail "Depends lacks $lib: $depends"
done

dpkg-deb --contents "$deb" | awk '{print $1, $6}' >"$work/contents.txt"
files="$(awk '$1 !~ /^d/ {print $2}' "$work/contents.txt")"
expect=(
    ./usr/bin/parlour
    ./usr/share/applications/parlour.desktop
    ./usr/share/metainfo/org.parlour.parlour.metainfo.xml
    ./usr/share/man/man6/parlour.6.gz
    ./usr/share/parlour/assets/MS_BG.png
    ./usr/share/parlour/assets/mainbg.mp3
    ./usr/share/parlour/assets/magic_03_card_016.png
    ./usr/share/doc/parlour/tricks.html
    ./usr/share/doc/parlour/screenshots/trick3-grid.png
)
for size in 16 32 48 64 128 192 256 512; do
    expect+=("./usr/share/icons/hicolor/${size}x${size}/apps/parlour.png")
done
for f in "${expect[@]}"; do grep -qxF "$f" <<<"$files" || fail "the package lacks $f"; done
installed_assets="$(find "$prefix/share/parlour/assets" -type f | wc -l)"
packaged_assets="$(grep -c '^\./usr/share/parlour/assets/' <<<"$files")"
# The one file moved away above is back in the package's count.
[ "$packaged_assets" -eq $((installed_assets + 1)) ] ||
    fail "the package holds $packaged_assets assets, the install $((installed_assets + 1))"
strays="$(grep -v -e '^\./usr/bin/parlour$' -e '^\./usr/share/\(applications\|metainfo\|man/man6\|parlour/assets\|icons/hicolor\|doc/parlour\)/' <<<"$files" || true)"
[ -z "$strays" ] || fail "the package holds files outside the game's places: $strays"
grep -q contact_sheet <<<"$files" && fail "the package holds the contact sheet"
perms="$(awk '$1 !~ /^d/ && $2 ~ /^\.\/usr\/share\// && $1 != "-rw-r--r--" {print}' "$work/contents.txt")"
[ -z "$perms" ] || fail "shared files not -rw-r--r--: $perms"
grep -q '^-rwxr-xr-x \./usr/bin/parlour$' "$work/contents.txt" || fail "usr/bin/parlour is not 0755"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "package ok: $(basename "$deb"), Depends: $depends"
