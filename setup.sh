#!/usr/bin/env bash
# Sets up a Debian machine for Tarvelmont and then plays or tests it.
#   ./setup.sh play   install what is missing, build, start the game
#   ./setup.sh test   install what is missing, build, run every test
#   ./setup.sh web    install what is missing, build the browser site, serve it on this network
#   ./setup.sh web-build   the same without serving (the site is build-web/site)
# Runs as root or through sudo. Extra arguments after "play" go to the game.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
shift || true

# Debian packages the build, the game and the tests need (see the README for why each is here).
packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev
  libcairo2-dev libfreetype-dev libjpeg62-turbo-dev libpng-dev libmp3lame-dev libmpg123-dev
  fonts-dejavu-core
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  openjdk-17-jdk-headless
  xvfb xauth imagemagick
  emscripten libstb-dev nodejs chromium python3
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # Debian's npm, unless the node installed already brings one of its own.
  command -v npm >/dev/null || missing+=(npm)
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

jobs="$(nproc)"

configure_and_build() {  # build_dir, extra cmake args...
  local dir="$1"
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# The browser site: the native build makes the assets, emscripten compiles the game beside them.
web_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$jobs" --target assets
  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTARVELMONT_ASSET_DIR="$PWD/build/assets" >/dev/null
  cmake --build build-web -j "$jobs" --target tarvelmont
  echo "The site is in build-web/site"
}

serve_web() {
  local port="${TARVELMONT_WEB_PORT:-8080}"
  echo "Play on this computer: http://localhost:$port/"
  local ip
  for ip in $(hostname -I 2>/dev/null); do
    case "$ip" in *:*) continue ;; esac
    echo "On a phone on the same network, open: http://$ip:$port/"
  done
  exec python3 -m http.server "$port" --bind 0.0.0.0 --directory build-web/site
}

install_missing

case "$mode" in
  play)
    configure_and_build build
    exec ./build/game/tarvelmont "$@"
    ;;
  test)
    exec ./tools/ci/test_all.sh
    ;;
  web-build)
    web_build
    ;;
  web)
    web_build
    serve_web
    ;;
  *)
    echo "usage: $0 play|test|web|web-build" >&2
    exit 2
    ;;
esac
