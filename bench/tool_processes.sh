#!/usr/bin/env bash
# How fast the tools play battles as whole processes, launches included (reported, not
# asserted; the median of five runs, wall and CPU time, CPU counting every child process):
#  - tv_simulate, one battle a process: levels 10 and 30 and defence stage 150, auto mode and
#    the General (goal: 10 000 battle seconds per wall second); and the same battles with
#    seeds 1-20 in one process;
#  - tv_campaign, 450 battles (45 levels, 10 seeds) with --jobs 1 and one job per core (goal:
#    20 000 battle seconds per CPU second).
# Battle seconds are simulated ones: every 0.05 s step, set-up and ending included.
# Usage: bench/tool_processes.sh [build dir] [runs]
set -euo pipefail
build="${1:-build}"
runs="${2:-5}"
simulate="$build/tools/simulator/tv_simulate"
campaign="$build/tools/campaign/tv_campaign"
for p in "$simulate" "$campaign"; do
  [ -x "$p" ] || { echo "tool_processes.sh: $p is not built" >&2; exit 2; }
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
TIMEFORMAT='%R %U %S'

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Runs "$@" $runs times; prints the median wall and CPU seconds.
timed() {
  : >"$scratch/times"
  for _ in $(seq "$runs"); do
    { time "$@" >"$scratch/out" 2>"$scratch/err"; } 2>>"$scratch/times"
  done
  wall=$(awk '{ print $1 }' "$scratch/times" | median)
  cpu=$(awk '{ print $2 + $3 }' "$scratch/times" | median)
}

simulated_in_output() {
  grep -o '"steps":[0-9]*' "$scratch/out" | awk -F: '{ s += $2 } END { printf "%.2f", s * 0.05 }'
}

report() {  # name, battle seconds
  awk -v n="$1" -v s="$2" -v w="$wall" -v c="$cpu" 'BEGIN {
    printf "%-40s %9.1f battle s  %7.3f s wall %7.3f s CPU  %8.0f per wall s %8.0f per CPU s\n",
           n, s, w, c, s / (w > 0 ? w : 1e-9), s / (c > 0 ? c : 1e-9) }'
}

for battle in "--level 10" "--level 30" "--stage 150"; do
  # shellcheck disable=SC2086
  timed "$simulate" $battle --auto --general --json
  report "tv_simulate $battle" "$(simulated_in_output)"
  # shellcheck disable=SC2086
  timed "$simulate" $battle --seed 1-20 --auto --general --json
  report "tv_simulate $battle --seed 1-20" "$(simulated_in_output)"
done
for jobs in 1 0; do
  timed "$campaign" --campaign --seeds 10 --jobs "$jobs"
  seconds=$(grep -o '[0-9.]* battle seconds simulated' "$scratch/err" | awk '{ print $1 }')
  report "tv_campaign --seeds 10 --jobs $jobs" "$seconds"
done
