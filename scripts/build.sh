#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET]. Installs what is missing, then builds into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1

scripts/install_packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${2:-all}"
