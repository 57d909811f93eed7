#!/usr/bin/env bash
# Plays the real game in a window on a virtual display, with real mouse events: skips the comic,
# steers to a heap and closes it. What happened is read from the game's own analytics log.
set -euo pipefail
[[ ${1:-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 540x960x24' "$0" --on-display
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The first level gives way to a fixture with one heap due north, out of the leader's own reach.
cp -r content "$work/content"
cp tests/content/levels/{flat,small_site}.json "$work/content/levels"
echo '{"template": "levels/small_site", "overrides": {"Site": {"position": [0, 0, 14]}}}' \
    >"$work/content/levels/level1.json"

fail() {
    echo "window test: $1"
    cat "$work/log"
    exit 1
}

reported() { grep -qs "$1" "$work/data/analytics.jsonl"; }

# repeat_until EVENT COMMAND...
repeat_until() {
    local event=$1
    shift
    for _ in {1..40}; do
        ! reported "$event" || return 0
        kill -0 "$game" || fail "the game ended before $event"
        "$@"
    done
    fail "the game never reported $event"
}

tap_skip() { xdotool mousemove 430 925 click 1 sleep 0.3; }
step_north() { xdotool mousemove 270 760 mousedown 1 sleep 0.1 mousemove 270 660 sleep 0.5 mouseup 1 sleep 1.5; }

build/release/rebloom --content "$work/content" --data-dir "$work/data" 2>"$work/log" &
game=$!

repeat_until 04_A_before_comic_play sleep 0.5
repeat_until 05_A_comic_was_skipped tap_skip
repeat_until 16_A_finishing_transition sleep 0.5
! reported start_cleaning_ruins || fail "the leader reached the heap without being steered"
repeat_until start_cleaning_ruins step_north

kill -TERM "$game"
wait "$game" || fail "the game did not close cleanly"
! grep -q '^error' "$work/log" || fail "the game logged errors"
echo "window test: passed"
