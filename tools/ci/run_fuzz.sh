#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (one per tests/fuzz/*_fuzz.cpp) and runs each for a
# bounded time, starting from the real files it reads: the level and stage files under data/
# and the test fixtures, the map table, the generated skeletons and atlases of the built asset
# folder (TV_FUZZ_ASSETS, default build/assets) and a store file. A crash fails the script.
# Usage: tools/ci/run_fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-40}"
assets="${TV_FUZZ_ASSETS:-build/assets}"
build="${TV_FUZZ_BUILD:-build-fuzz}"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVELMONT_FUZZ=ON -DTARVELMONT_WERROR=ON -DTARVELMONT_BENCH=OFF -DTARVELMONT_DESKTOP=OFF \
  -DTARVELMONT_GENERATE_ASSETS=OFF >/dev/null
targets=()
for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$build" --target "${targets[@]}" skeleton_pairs

# Seed corpora are copies, so the fuzzer's new inputs never land in the source tree.
roots=(data tests/data)
[ -d "$assets" ] && roots+=("$assets")
seed_level_parser_fuzz() {
  local corpus="$1"
  find data tests/data -type f \( -name 'level*.txt' -o -path '*dmode/d*.txt' \) -print0 2>/dev/null |
  while IFS= read -r -d '' f; do cp "$f" "$corpus/seed_$(echo "$f" | tr '/' '_')"; done
  printf 'F 1 0 3\n' >"$corpus/seed_minimal.txt"
}
seed_maps_file_fuzz() {
  find "${roots[@]}" -type f -name 'maps.txt' -print0 2>/dev/null |
    while IFS= read -r -d '' f; do cp "$f" "$1/seed_$(echo "$f" | tr '/' '_')"; done
}
seed_atlas_fuzz() {
  find "${roots[@]}" -type f -name '*.atlas' -print0 2>/dev/null |
    while IFS= read -r -d '' f; do cp "$f" "$1/seed_$(echo "$f" | tr '/' '_')"; done
}
# The skeleton targets read the atlas text, a zero byte, then the JSON or its binary form (made
# by the build beside it, .skb): each skeleton with the atlas the game reads it with (the game's
# own catalogue says which).
seed_skeleton_pairs() {  # corpus, json|skb
  [ -d "$assets" ] || return 0
  "$build/tests/fuzz/skeleton_pairs" | while read -r json atlas; do
    local form="${json%.json}.$2"
    [ -f "$assets/$form" ] || continue
    local out
    out="$1/seed_$(echo "$form" | tr '/' '_')"
    if [ -f "$assets/$atlas" ]; then cat "$assets/$atlas" >"$out"; else : >"$out"; fi
    printf '\0' >>"$out"
    cat "$assets/$form" >>"$out"
  done
}
seed_skeleton_json_fuzz() { seed_skeleton_pairs "$1" json; }
seed_skeleton_binary_fuzz() { seed_skeleton_pairs "$1" skb; }
# The level checker reads what the battle reads.
seed_level_check_fuzz() { seed_level_parser_fuzz "$1"; }
seed_simulator_profile_fuzz() {
  printf 'coins 5000\nfrontier 12 # x\ndefence 3\nupgrade 4 6\n' >"$1/seed_profile.txt"
  printf '# empty\n\ncoins 0\n' >"$1/seed_comment.txt"
}
seed_simulator_script_fuzz() {
  printf '0.5 buy 0\n4 buy 1\n9 general\n10 leader\n20 auto\n' >"$1/seed_opening.txt"
  printf '1 pause\n3 continue\n5 energy\n6.25 tap 640 384 # a point\n' >"$1/seed_commands.txt"
}
seed_replay_file_fuzz() {
  find tests/data -type f -name '*.replay' -print0 2>/dev/null |
    while IFS= read -r -d '' f; do cp "$f" "$1/seed_$(basename "$f")"; done
}
# A store as the game leaves it (the table of keys, one row of each type) and an empty file.
seed_store_fuzz() {
  rm -f "$1/seed_store.db"
  command -v python3 >/dev/null || return 0
  python3 - "$1/seed_store.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value)")
db.executemany("INSERT INTO kv VALUES (?, ?, ?)",
               [("a", 0, 1), ("z", 1, 25300), ("d", 2, 12.5), ("l", 3, 1000000.25), ("x", 1, 46)])
db.commit()
db.close()
PY
  : >"$1/seed_empty.db"
}

for target in "${targets[@]}"; do
  corpus="$build/fuzz/${target%_fuzz}_corpus"
  mkdir -p "$corpus"
  if declare -F "seed_$target" >/dev/null; then "seed_$target" "$corpus"; fi
  max_len=8192
  case "$target" in skeleton_json_fuzz | skeleton_binary_fuzz | store_fuzz) max_len=65536 ;; esac
  echo "== $target for ${seconds}s ($(find "$corpus" -type f | wc -l) inputs in the corpus)"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/$target-" "$corpus"
done

