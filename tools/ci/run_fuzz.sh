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
cmake --build "$build" --target "${targets[@]}"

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
# The skeleton target reads the atlas text, a zero byte, then the JSON.
seed_skeleton_json_fuzz() {
  find "${roots[@]}" -type f -name '*.json' -path '*spine*' -print0 2>/dev/null |
    while IFS= read -r -d '' f; do
      local atlas="${f%.json}.atlas" out
      out="$1/seed_$(echo "$f" | tr '/' '_')"
      if [ -f "$atlas" ]; then cat "$atlas" >"$out"; else : >"$out"; fi
      printf '\0' >>"$out"
      cat "$f" >>"$out"
    done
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
  case "$target" in skeleton_json_fuzz | store_fuzz) max_len=65536 ;; esac
  echo "== $target for ${seconds}s ($(find "$corpus" -type f | wc -l) inputs in the corpus)"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/$target-" "$corpus"
done

