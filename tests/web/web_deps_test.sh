#!/usr/bin/env bash
# The web library cache takes turns, from the outside, on a fresh private cache:
# 0. A run killed outright (SIGKILL, the script alone) while a program of its step runs on frees
#    the cache at once: the next run does not wait for that program, and clears what the killed
#    run left. Seconds: a stand-in for the first download sleeps, then fails at once.
# 1. Two runs of scripts/web-deps.sh started together both succeed and name the same prefix:
#    one built it while the other waited, the prefix is whole (every library, the package files
#    naming the prefix itself), and nothing of the build is left beside it.
# 2. A step that fails prints the end of its own log, and leaves the finished build as it was.
# One real build of the libraries: minutes. scripts/test.sh runs it once.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/parlour_web_deps_XXXXXX")"
# The stand-in program a killed run leaves sleeping (case 0) goes with the test.
trap 'if [ -s "$tmp/slow.pid" ]; then kill "$(cat "$tmp/slow.pid")" 2>/dev/null || true; fi; rm -rf "$tmp"' EXIT
export PARLOUR_WEB_CACHE="$tmp/cache"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
show() { for f in "$@"; do sed "s|^|  $(basename "$f"): |" "$f" >&2; done; }

# 0. A run killed while its step runs on. apt-get stands in for itself but for fetching sources:
# in the killed run that sleeps (its process id written down), in the next it fails at once.
real_apt_get="$(command -v apt-get)"
for kind in slow quick; do
  mkdir -p "$tmp/$kind"
  {
    echo '#!/bin/sh'
    echo 'case " $* " in *" source "*)'
    if [ "$kind" = slow ]; then
      echo "  echo \$\$ >'$tmp/slow.pid'; exec sleep 300 ;;"
    else
      echo "  echo 'apt-get: the test stops here' >&2; exit 1 ;;"
    fi
    echo 'esac'
    echo "exec '$real_apt_get' \"\$@\""
  } >"$tmp/$kind/apt-get"
  chmod +x "$tmp/$kind/apt-get"
done
PATH="$tmp/slow:$PATH" "$root/scripts/web-deps.sh" >"$tmp/k.out" 2>"$tmp/k.err" &
killed=$!
for _ in $(seq 600); do
  if [ -s "$tmp/slow.pid" ] || ! kill -0 "$killed" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -s "$tmp/slow.pid" ]; then
  kill -KILL "$killed"
  wait "$killed" 2>/dev/null || true
  PATH="$tmp/quick:$PATH" "$root/scripts/web-deps.sh" >"$tmp/n.out" 2>"$tmp/n.err" &
  next=$!
  # Were the killed run's program still holding the lock, the next run would say so at once:
  # the program is then ended, so the test goes on.
  while kill -0 "$next" 2>/dev/null; do
    if grep -qs 'waiting for it to finish' "$tmp/n.err"; then
      fail "the run after the killed one waited for the killed run's program"
      kill "$(cat "$tmp/slow.pid")" 2>/dev/null || true
      break
    fi
    sleep 0.1
  done
  if wait "$next"; then fail "the run after the killed one succeeded with a failing download"; fi
  grep -q 'unpacking zlib failed' "$tmp/n.err" || fail "the run after the killed one did not build"
  left="$(find "$PARLOUR_WEB_CACHE" -maxdepth 1 -name '.building-*' -o -maxdepth 1 -name '.removing-*')"
  [ -z "$left" ] || fail "the killed run's folder was left: $left"
  kill "$(cat "$tmp/slow.pid")" 2>/dev/null || true
else
  fail "the killed run never reached its download"
fi
if ((failures)); then show "$tmp/k.err" "$tmp/n.err"; fi

# 1. Two runs at once.
"$root/scripts/web-deps.sh" >"$tmp/a.out" 2>"$tmp/a.err" &
a=$!
"$root/scripts/web-deps.sh" >"$tmp/b.out" 2>"$tmp/b.err" &
b=$!
wait "$a" || fail "the first run failed"
wait "$b" || fail "the second run failed"
pa="$(tail -1 "$tmp/a.out")"
pb="$(tail -1 "$tmp/b.out")"
if [ -z "$pa" ] || [ "$pa" != "$pb" ]; then fail "the runs name different prefixes: '$pa', '$pb'"; fi
case "$pa" in "$PARLOUR_WEB_CACHE"/prefix-*) ;; *) fail "the prefix $pa is not in the cache" ;; esac
builds="$(cat "$tmp/a.err" "$tmp/b.err" | grep -c 'building the web libraries' || true)"
waits="$(cat "$tmp/a.err" "$tmp/b.err" | grep -c 'waiting for it to finish' || true)"
[ "$builds" = 1 ] || fail "$builds runs built the libraries, not one"
[ "$waits" = 1 ] || fail "$waits runs waited, not one"
[ -f "$pa/.complete" ] || fail "the prefix is not marked complete"
for lib in libz libSDL2 libSDL2_image libSDL2_mixer libSDL2_ttf libfreetype; do
  [ -f "$pa/lib/$lib.a" ] || fail "the prefix has no $lib.a"
done
if grep -rlI -F '.building-' "$pa" >"$tmp/named" 2>/dev/null; then
  fail "files of the prefix name the private build folder: $(tr '\n' ' ' <"$tmp/named")"
fi
left="$(find "$PARLOUR_WEB_CACHE" -maxdepth 1 -name '.building-*' -o -maxdepth 1 -name '*.copying')"
[ -z "$left" ] || fail "left beside the cache: $left"
if ((failures)); then show "$tmp/a.err" "$tmp/b.err"; fi

# 2. A failing step. Another compiler version is another build (a fake emcc --version); its
# zlib configure fails.
mkdir -p "$tmp/bin"
real_emcc="$(command -v emcc)"
cat >"$tmp/bin/emcc" <<EOF
#!/bin/sh
if [ "\$1" = --version ]; then echo "emcc (a test's other version) 0.0"; exit 0; fi
exec "$real_emcc" "\$@"
EOF
printf '#!/bin/sh\necho "configure: the test stops here"\nexit 1\n' >"$tmp/bin/emconfigure"
chmod +x "$tmp/bin/emcc" "$tmp/bin/emconfigure"
before="$(cd "$pa" && find . -type f -printf '%p %s %T@\n' | sort | sha256sum)"
if PATH="$tmp/bin:$PATH" "$root/scripts/web-deps.sh" >"$tmp/c.out" 2>"$tmp/c.err"; then
  fail "a build whose zlib step fails succeeded"
fi
grep -q 'building zlib failed; the end of its log:' "$tmp/c.err" ||
  fail "the failed step does not say which it is"
grep -q 'configure: the test stops here' "$tmp/c.err" || fail "the failed step's log is not shown"
after="$(cd "$pa" && find . -type f -printf '%p %s %T@\n' | sort | sha256sum)"
[ "$before" = "$after" ] || fail "the finished build was changed"
n="$(find "$PARLOUR_WEB_CACHE" -maxdepth 1 -name 'prefix-*' | wc -l)"
[ "$n" = 1 ] || fail "the failed build left a prefix behind ($n prefixes)"
left="$(find "$PARLOUR_WEB_CACHE" -maxdepth 1 -name '.building-*')"
[ -z "$left" ] || fail "the failed build left $left"
if ((failures)); then
  show "$tmp/c.err"
  exit 1
fi
echo "web-deps: a killed run freed the cache at once; two runs on one cache took turns; a failed step showed its log"
