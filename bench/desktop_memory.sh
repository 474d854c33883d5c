#!/usr/bin/env bash
# Resident memory of the desktop program on a virtual X server (Mesa's software renderer):
# the launch, the loading scene, the world map, then a recorded battle (--replay) for the given
# seconds of game time. Prints the resident memory once a second and the peak at the end.
# Reported, not asserted: the goal is a low peak and a flat line.
#   bench/desktop_memory.sh <tarvelmont> [replay-file] [battle-seconds]
set -euo pipefail

exe="${1:?usage: desktop_memory.sh <tarvelmont> [replay-file] [battle-seconds]}"
replay="${2:-$(dirname "$0")/../tests/data/replays/level3.replay}"
seconds="${3:-30}"
[ -x "$exe" ] || { echo "desktop memory: no program at $exe" >&2; exit 1; }
[ -s "$replay" ] || { echo "desktop memory: no replay at $replay" >&2; exit 1; }

work="$(mktemp -d)"
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "desktop memory: Xvfb did not start" >&2; exit 1; }

# About 130 frames reach the battle (first loading scene, map, loading scene, set-up); then 40
# frames a second of battle.
frames=$((130 + seconds * 40))
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
  LIBGL_ALWAYS_SOFTWARE=1
"$exe" --replay "$replay" --frames "$frames" --store "$work/store.db" >"$work/log" 2>&1 &
game=$!
peak=0
second=0
while kill -0 "$game" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$game/status" 2>/dev/null || true)
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$game/status" 2>/dev/null || true)
  [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
  [ -n "$rss" ] && printf 't=%3ds  resident %6d KiB\n' "$second" "$rss"
  sleep 1
  second=$((second + 1))
done
wait "$game" || true
game=""
awk -v kib="$peak" 'BEGIN { printf "peak resident memory: %d KiB (%.1f MB)\n", kib, kib / 1024 }'
