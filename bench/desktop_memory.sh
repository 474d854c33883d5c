#!/usr/bin/env bash
# Resident memory of the desktop program on a virtual X server (Mesa's software renderer):
# the launch, the loading scene, the world map, then a recorded battle (--replay) for the given
# seconds of game time. Prints the resident memory once a second and the peak at the end.
# With --session, a long session of scripted taps instead: a player past the tutorials plays
# level 2 for 30 s buying soldiers, leaves it from the pause panel, pages through the upgrade
# shop and goes back to the map, CYCLES times (about 45 s each).
# Reported, not asserted: the goal is a low peak and a flat line.
#   bench/desktop_memory.sh <tarvelmont> [replay-file] [battle-seconds]
#   bench/desktop_memory.sh <tarvelmont> --session [cycles]
set -euo pipefail

usage="usage: desktop_memory.sh <tarvelmont> [replay-file] [battle-seconds] | --session [cycles]"
exe="${1:?$usage}"
[ -x "$exe" ] || { echo "desktop memory: no program at $exe" >&2; exit 1; }
session=""
if [ "${2:-}" = "--session" ]; then
  session="${3:-6}"
else
  replay="${2:-$(dirname "$0")/../tests/data/replays/level3.replay}"
  seconds="${3:-30}"
  [ -s "$replay" ] || { echo "desktop memory: no replay at $replay" >&2; exit 1; }
fi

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

export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
  LIBGL_ALWAYS_SOFTWARE=1
if [ -n "$session" ]; then
  # The store of a player past the first-run tutorials (frontier level 5, coins to spend) and
  # the taps of each cycle, in design units (y up), at frames of 40 a second.
  python3 - "$work/store.db" "$work/taps.txt" "$session" <<'PY'
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER, value)")
now = time.time()
for key, kind, value in [("z", 1, 50000), ("x", 1, 5), ("n", 0, 0), ("m6", 0, 0),
                         ("l", 3, now - 1000.0), ("q", 3, now - 1000.0)]:
    db.execute("INSERT OR REPLACE INTO kv VALUES(?, ?, ?)", (key, kind, value))
db.commit()
taps, frame = [], 200
for _ in range(int(sys.argv[3])):
    taps += [(frame, 333, 293), (frame + 30, 640, 343)]  # level 2, its play button
    battle = frame + 180
    taps += [(battle + 80 * k, 385 + 170 * (k % 5), 188) for k in range(14)]  # soldiers
    leave = battle + 1200
    taps += [(leave, 22, 748), (leave + 20, 920, 360)]  # pause, exit to the map
    shop = leave + 220
    taps += [(shop, 150, 120)] + [(shop + 60 + 30 * k, 1240, 388) for k in range(3)]
    taps.append((shop + 200, 35, 728))  # back to the map
    frame = shop + 300
open(sys.argv[2], "w").write("".join("%d tap %d %d\n" % t for t in taps))
PY
  frames=$(awk 'END {print $1 + 300}' "$work/taps.txt")
  "$exe" --input "$work/taps.txt" --frames "$frames" --store "$work/store.db" >"$work/log" 2>&1 &
else
  # About 130 frames reach the battle (first loading scene, map, loading scene, set-up); then 40
  # frames a second of battle.
  frames=$((130 + seconds * 40))
  "$exe" --replay "$replay" --frames "$frames" --store "$work/store.db" >"$work/log" 2>&1 &
fi
game=$!
peak=0
second=0
while kill -0 "$game" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$game/status" 2>/dev/null || true)
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$game/status" 2>/dev/null || true)
  [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
  [ -n "$rss" ] && printf 't=%3ds  resident %6d KiB  peak %6d KiB\n' "$second" "$rss" "$peak"
  sleep 1
  second=$((second + 1))
done
wait "$game" || true
game=""
awk -v kib="$peak" 'BEGIN { printf "peak resident memory: %d KiB (%.1f MB)\n", kib, kib / 1024 }'
