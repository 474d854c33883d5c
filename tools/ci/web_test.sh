#!/usr/bin/env bash
# The browser build and its checks: the site compiled with emscripten (assets from the native
# build in build/), then driven in Debian's Chromium by tests/browser (puppeteer-core, pinned by
# its lock file; no browser is downloaded); and the simulator compiled the same way, run under
# node, plays every recorded replay and a whole battle to the native simulator's step trace, byte
# for byte. Called by test_all.sh after the native build.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="$(nproc)"

NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTARVELMONT_WERROR=ON -DTARVELMONT_ASSET_DIR="$PWD/build/assets" >/dev/null
cmake --build build-web -j "$jobs"

echo "-- the same battles under node as natively"
out=build-web/trace-check
mkdir -p "$out"
same_trace() {  # name, simulator arguments...
  local name="$1"
  shift
  build/tools/simulator/tv_simulate "$@" --trace "$out/$name.native.jsonl" >/dev/null 2>&1
  node --no-experimental-fetch build-web/tools/simulator/tv_simulate.js "$@" \
    --trace "$out/$name.web.jsonl" >/dev/null 2>&1
  if ! cmp -s "$out/$name.native.jsonl" "$out/$name.web.jsonl"; then
    echo "FAIL $name: the browser build's trace differs from the native one" >&2
    cmp "$out/$name.native.jsonl" "$out/$name.web.jsonl" >&2 || true
    return 1
  fi
  echo "ok   $name: $(wc -l <"$out/$name.web.jsonl") steps alike"
}
for replay in tests/data/replays/*.replay; do
  same_trace "$(basename "$replay" .replay)" --replay "$replay"
done
same_trace level12-seed5 --level 12 --auto --general --coins 3000 --upgrade 7=4 --seed 5

echo "-- the site in Chromium"
(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
node tests/browser/browser_test.mjs build-web/site build-web/browser-test
