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

# Runs "$@" $runs times, each run $each processes in turn; sets the median wall and CPU seconds
# of one process.
timed() {
  local each="$1"
  shift
  : >"$scratch/times"
  for _ in $(seq "$runs"); do
    { time for _ in $(seq "$each"); do "$@" >"$scratch/out" 2>"$scratch/err"; done; } \
      2>>"$scratch/times"
  done
  wall=$(awk -v n="$each" '{ print $1 / n }' "$scratch/times" | median)
  cpu=$(awk -v n="$each" '{ print ($2 + $3) / n }' "$scratch/times" | median)
}

simulated_in_output() {
  grep -o '"steps":[0-9]*' "$scratch/out" | awk -F: '{ s += $2 } END { printf "%.2f", s * 0.05 }'
}

report() {  # name, battle seconds
  awk -v n="$1" -v s="$2" -v w="$wall" -v c="$cpu" 'BEGIN {
    printf "%-40s %9.1f battle s  %8.4f s wall %8.4f s CPU  %8.0f per wall s %8.0f per CPU s\n",
           n, s, w, c, s / (w > 0 ? w : 1e-9), s / (c > 0 ? c : 1e-9) }'
}

for battle in "--level 10" "--level 30" "--stage 150"; do
  # shellcheck disable=SC2086
  timed 10 "$simulate" $battle --auto --general --json
  report "tv_simulate $battle" "$(simulated_in_output)"
  # shellcheck disable=SC2086
  timed 1 "$simulate" $battle --seed 1-20 --auto --general --json
  report "tv_simulate $battle --seed 1-20" "$(simulated_in_output)"
done
for jobs in 1 0; do
  timed 1 "$campaign" --campaign --seeds 10 --jobs "$jobs"
  seconds=$(grep -o '[0-9.]* battle seconds simulated' "$scratch/err" | awk '{ print $1 }')
  report "tv_campaign --seeds 10 --jobs $jobs" "$seconds"
done
