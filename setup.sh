#!/usr/bin/env bash
# Sets up a Debian machine for Tarvelmont and then plays or tests it.
#   ./setup.sh play   install what is missing, build, start the game
#   ./setup.sh test   install what is missing, build, run every test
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
  libcairo2-dev libfreetype-dev libjpeg62-turbo-dev libmp3lame-dev libmpg123-dev fonts-dejavu-core
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  openjdk-17-jdk-headless
  xvfb xauth imagemagick
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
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

install_missing

case "$mode" in
  play)
    configure_and_build build
    exec ./build/game/tarvelmont "$@"
    ;;
  test)
    exec ./tools/ci/test_all.sh
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
