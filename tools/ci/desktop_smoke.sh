#!/usr/bin/env bash
# Runs the desktop program under Xvfb, saves its last frame and fails when the picture is
# missing or of one colour (a black or blank window). Builds nothing.
#   tools/ci/desktop_smoke.sh <program> [frames]
set -euo pipefail

exe="${1:?usage: desktop_smoke.sh <program> [frames]}"
frames="${2:-120}"
[ -x "$exe" ] || { echo "desktop smoke: no program at $exe" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
png="$work/last-frame.png"

# No sound card on CI machines; a fresh store so the first start is tested every time.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
timeout 180 xvfb-run -a -s "-screen 0 1280x768x24" \
  "$exe" --screenshot "$png" --frames "$frames" --store "$work/store.db"

[ -s "$png" ] || { echo "desktop smoke: no screenshot written" >&2; exit 1; }

# Counts the distinct colours of an 8-bit, non-interlaced PNG (what the program writes).
colours="$(python3 - "$png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG")
pos, idat, w, h, depth, ctype = 8, b"", 0, 0, 0, 0
while pos + 8 <= len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(ctype)
if depth != 8 or channels is None:
    sys.exit("unsupported PNG (depth %d, colour type %d)" % (depth, ctype))
raw, bpp, stride = zlib.decompress(idat), channels, w * channels
prev, seen, at = bytearray(stride), set(), 0
for _ in range(h):
    f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    seen.update(bytes(line[i:i + bpp]) for i in range(0, stride, bpp))
    prev = line
print(len(seen))
PY
)"
echo "desktop smoke: last frame has $colours colours"
[ "$colours" -gt 1 ] || { echo "desktop smoke: the picture is a single colour" >&2; exit 1; }
