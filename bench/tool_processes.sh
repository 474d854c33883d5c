#!/usr/bin/env bash
# How fast the tools play battles as whole processes, launches included (reported, not
# asserted; the median of five runs, wall and CPU time, CPU counting every child process):
#  - tv_simulate, one battle a process: levels 10 and 30 and defence stage 150, auto mode and
#    the General (goal: 10 000 battle seconds per wall second); and the same battles with
#    seeds 1-20 in one process;
#  - tv_campaign, 450 battles (45 levels, 10 seeds) with --jobs 1 and one job per core (goal:
#    20 000 battle seconds per CPU second).
# Battle seconds are simulated ones: every 0.05 s step, set-up and ending included. A one-battle
# process takes a few milliseconds, finer than the shell's clock (1 ms): each of its runs is ten
# processes one after the other, and the figures are per process.
# With more than one build folder (an old build and a new one, say) every row is measured for
# each of them, their runs taking turns, so that both see the same spells of a busy machine.
# Usage: bench/tool_processes.sh [build dir] [runs] [more build dirs...]
set -euo pipefail
builds=("${1:-build}")
runs="${2:-5}"
builds+=("${@:3}")
for build in "${builds[@]}"; do
  for p in "$build/tools/simulator/tv_simulate" "$build/tools/campaign/tv_campaign"; do
    [ -x "$p" ] || { echo "tool_processes.sh: $p is not built" >&2; exit 2; }
  done
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
TIMEFORMAT='%R %U %S'

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# timed EACH TOOL ARGS...: runs the tool of every build $runs times in turn, each run EACH
# processes one after the other. Leaves per build b the times of one process in
# $scratch/times.b and the last run's output in $scratch/out.b and $scratch/err.b.
timed() {
  local each="$1" tool="$2"
  shift 2
  local b
  for b in "${!builds[@]}"; do : >"$scratch/times.$b"; done
  for _ in $(seq "$runs"); do
    for b in "${!builds[@]}"; do
      local program="${builds[$b]}/tools/$tool"
      { time for _ in $(seq "$each"); do "$program" "$@" >"$scratch/out.$b" 2>"$scratch/err.$b"; done; } \
        2>>"$scratch/times.$b"
    done
  done
  for b in "${!builds[@]}"; do
    awk -v n="$each" '{ print $1 / n, ($2 + $3) / n }' "$scratch/times.$b" >"$scratch/per.$b"
  done
}

simulated_in_output() {  # build index
  grep -o '"steps":[0-9]*' "$scratch/out.$1" | awk -F: '{ s += $2 } END { printf "%.2f", s * 0.05 }'
}

simulated_in_log() {  # build index
  grep -o '[0-9.]* battle seconds simulated' "$scratch/err.$1" | awk '{ print $1 }'
}

report() {  # name, function giving the battle seconds of a build index
  local b
  for b in "${!builds[@]}"; do
    local wall cpu name="$1"
    wall=$(awk '{ print $1 }' "$scratch/per.$b" | median)
    cpu=$(awk '{ print $2 }' "$scratch/per.$b" | median)
    [ "${#builds[@]}" -gt 1 ] && name="$1 [${builds[$b]}]"
    awk -v n="$name" -v s="$("$2" "$b")" -v w="$wall" -v c="$cpu" 'BEGIN {
      printf "%-40s %9.1f battle s  %8.4f s wall %8.4f s CPU  %8.0f per wall s %8.0f per CPU s\n",
             n, s, w, c, s / (w > 0 ? w : 1e-9), s / (c > 0 ? c : 1e-9) }'
  done
}

for battle in "--level 10" "--level 30" "--stage 150"; do
  # shellcheck disable=SC2086
  timed 10 simulator/tv_simulate $battle --auto --general --json
  report "tv_simulate $battle" simulated_in_output
  # shellcheck disable=SC2086
  timed 1 simulator/tv_simulate $battle --seed 1-20 --auto --general --json
  report "tv_simulate $battle --seed 1-20" simulated_in_output
done
for jobs in 1 0; do
  timed 1 campaign/tv_campaign --campaign --seeds 10 --jobs "$jobs"
  report "tv_campaign --seeds 10 --jobs $jobs" simulated_in_log
done
