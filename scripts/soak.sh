#!/usr/bin/env bash
# The long forms of the tests that try to break the game, all on the shipped campaign.
# Usage: scripts/soak.sh [release|sanitize] [monkey|kills|damage]...
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
trials=("${@:2}")
((${#trials[@]})) || trials=(monkey kills damage)

scripts/build.sh "$preset"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# 1,000,000 frames in all: eight seeds of 2,500 game seconds.
monkey() {
    seq 8 | xargs -P "$(nproc)" -I SEED "build/$preset/rebloom-playtest" \
        --data-dir "$scratch/SEED" --driver monkey --seed SEED --seconds 2500
}

# 1,000 kills in all: eight seeds of 125.
kills() {
    seq 8 | REBLOOM_FULL_SOAK=1 xargs -P "$(nproc)" -I SEED "build/$preset/game-tests" \
        --gtest_filter='Soak.*' --gtest_random_seed=SEED
}

damage() {
    REBLOOM_FULL_SOAK=1 "build/$preset/game-tests" --gtest_filter='DamagedStore.*'
}

for trial in "${trials[@]}"; do
    case $trial in
    monkey | kills | damage) "$trial" ;;
    *)
        echo "No such trial: $trial" >&2
        exit 2
        ;;
    esac
done
