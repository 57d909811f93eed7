#!/usr/bin/env bash
# Builds and starts the game. Options go to it: ./run.sh --help
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release rebloom
exec "$root/build/release/rebloom" "$@"
