#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
tools/build.sh
# The fuzz targets (their own clang build with sanitizers, kept apart in build-fuzz) run a few
# seconds each; a crash fails the run. VELMORA_FUZZ_SECONDS=N gives each target N seconds, 0 skips.
fuzz_seconds="${VELMORA_FUZZ_SECONDS:-8}"
if [ "$fuzz_seconds" != 0 ]; then
    fuzz/run.sh "$fuzz_seconds"
else
    echo "fuzz: skipped (VELMORA_FUZZ_SECONDS=0)"
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
