#!/usr/bin/env bash
# Builds and runs every benchmark, times the launch of the real game, and writes the figures with
# a description of this machine to bench/results.md. Run it on a machine that is otherwise idle.
set -euo pipefail
cd "$(dirname "$0")/.."
export LIBGL_ALWAYS_SOFTWARE=1  # the targets are for a machine with no graphics card

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Prints the milliseconds from starting the game on that data directory to its first picture.
time_launch() {
    local start
    start=$(now_ms)
    coproc game { REBLOOM_LOG=info exec build/release/rebloom --data-dir "$1" 2>&1; }
    local pid=$game_PID
    timeout 30 grep -q 'The first picture is shown' <&"${game[0]}"
    echo $(($(now_ms) - start))
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
}

if [[ ${1:-} == --time-launches ]]; then
    for launch in {1..5}; do
        time_launch "$2/data$launch"
    done
    exit
fi

scripts/build.sh release rebloom
scripts/build.sh release rebloom-bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
load=$(cut -d' ' -f1 /proc/loadavg)

run() {
    build/release/rebloom-bench --benchmark_filter="$1" --benchmark_min_time="${2:-0.2}" \
        --benchmark_color=false | tee -a "$work/figures" >&2
}

# Those that measure memory get a process of their own.
run Level/Switches
run Frame/Longest
run Draw/ 2
run '-Level/Switches|Frame/Longest|Draw/'
launches=$(xvfb-run -a -s '-screen 0 540x960x24' scripts/bench.sh --time-launches "$work" | sort -n)

cat >bench/results.md <<EOF
# Benchmark results

Written by \`scripts/bench.sh\` on $(date +%F), at commit $(git describe --always).

- Processor: $(sed -n 's/^model name\s*: //p;T;q' /proc/cpuinfo), $(nproc) cores; load before the run $load
- Memory: $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo)
- System: $(. /etc/os-release && echo "$PRETTY_NAME"), $(c++ --version | head -n 1)
- Drawing: on the processor, at 540 × 960

$(awk -v launches="$launches" -f bench/report.awk "$work/figures")
EOF
cat bench/results.md
