#!/usr/bin/env bash
# The browser build and its checks: the site compiled with emscripten (assets from the native
# build in build/), then driven in Debian's Chromium by tests/browser (puppeteer-core, pinned by
# its lock file; no browser is downloaded). Called by test_all.sh after the native build.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="$(nproc)"

NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTARVELMONT_WERROR=ON -DTARVELMONT_ASSET_DIR="$PWD/build/assets" >/dev/null
cmake --build build-web -j "$jobs"

(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
node tests/browser/browser_test.mjs build-web/site build-web/browser-test
