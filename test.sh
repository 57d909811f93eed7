#!/usr/bin/env bash
# Builds everything, checks the content and runs every test. Usage: ./test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/build.sh "$preset"
"build/$preset/rebloom-content" check
ctest --preset "$preset" --parallel "$(nproc)"
