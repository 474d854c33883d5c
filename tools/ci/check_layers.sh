#!/usr/bin/env bash
# The layers' include rules, checked over the #include lines of the sources. Exits 1 and names
# every include that breaks one:
#   - a game file includes a back end (platform/*) or a window system, except the program's
#     entry point and the headless harness, the two places that put the game on a back end;
#   - the host bridge includes a scene or the battle;
#   - a battle unit includes a scene (the battle scene included);
#   - a tool or benchmark includes a scene header or the battle scene;
#   - the engine includes the game or a back end.
# Usage: tools/ci/check_layers.sh [SOURCE_ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

# Every folder under platform/ is a back end or shared back-end code.
backends="$(find platform -mindepth 1 -maxdepth 1 -type d ! -name cmake -printf '%f|')"
backends="${backends%|}"
game_folders="shell|audio|scenes|battle|bridge|gallery|replay|harness"
scene='scenes/|battle/scene_play\.h'

# Files that break a rule today and are still to move onto the battle's public face
# (battle/battle_face.h) or to a table outside the scenes; each prints a notice, not a failure.
# Take a file off this list once it is clean.
known=()

status=0

is_known() {
  local k
  for k in "${known[@]}"; do [ "$k" = "$1" ] && return 0; done
  return 1
}

# check RULE FOLDER EXEMPT_REGEX FORBIDDEN_INCLUDE_REGEX
check() {
  local rule="$1" folder="$2" exempt="$3" forbidden="$4" line file
  [ -d "$folder" ] || return 0
  while IFS= read -r line; do
    file="${line%%:*}"
    if [ -n "$exempt" ] && [[ "$file" =~ $exempt ]]; then continue; fi
    if is_known "$file"; then
      echo "known, still to move: $line ($rule)"
      continue
    fi
    echo "layer rule broken: $line ($rule)"
    status=1
  done < <(grep -rnE --include='*.cpp' --include='*.h' \
             "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($forbidden)" "$folder" || true)
}

check "the game includes a back end" game '^game/(shell/main\.cpp|harness/)' \
  "($backends)/|SDL|emscripten"
check "the bridge includes a scene or the battle" game/bridge '' 'scenes/|battle/'
check "a unit includes a scene" game/battle/units '' "$scene"
check "a tool includes a scene" tools '' "$scene"
check "a benchmark includes a scene" bench '' "$scene"
check "the engine includes the game or a back end" engine '' \
  "($game_folders|$backends)/|SDL|emscripten"

if [ "$status" -eq 0 ]; then echo "layers: every include rule holds"; fi
exit "$status"
