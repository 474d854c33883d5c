#!/usr/bin/env bash
# Every test: the warning-clean build and its tests, the sanitizer build and its tests, and the
# desktop program under Xvfb. Called by ./setup.sh test (and so by CI).
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="$(nproc)"

echo "== source format and the layers' include rules"
tools/ci/check_format.sh
tools/ci/check_layers.sh

echo "== build (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELMONT_WERROR=ON >/dev/null
cmake --build build -j "$jobs"

echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELMONT_WERROR=ON \
  -DTARVELMONT_SANITIZE=ON -DTARVELMONT_BENCH=OFF -DTARVELMONT_GENERATE_ASSETS=OFF \
  -DTARVELMONT_ASSET_DIR="$PWD/build/assets" >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tools/ci/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz targets (bounded time each)"
tools/ci/run_fuzz.sh 30

if [ -x tools/ci/desktop_smoke.sh ]; then
  echo "== desktop program under Xvfb"
  tools/ci/desktop_smoke.sh build/game/tarvelmont
  echo "== the desktop program killed during purchases and claims"
  python3 tests/platform/desktop/kill_test.py build/game/tarvelmont --kills 8
fi

echo "== browser build, in Chromium"
tools/ci/web_test.sh
