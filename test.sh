#!/usr/bin/env bash
# Installs what is missing, builds the test build and runs every test (headless).
# The test build (build-test/, tools/build.sh test) is compiled with clang, assertions on, and the
# address and undefined-behaviour sanitizers: a memory fault, a leak of our own or undefined
# behaviour fails the test that reaches it. The program that ./run.sh builds stays a release
# build, in build/.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
tools/build.sh test
# The fuzz targets, built with the rest in build-test, run a few seconds each; a crash fails the
# run. VELMORA_FUZZ_SECONDS=N gives each target N seconds, 0 skips.
fuzz_seconds="${VELMORA_FUZZ_SECONDS:-8}"
if [ "$fuzz_seconds" != 0 ]; then
    fuzz/run.sh "$fuzz_seconds"
else
    echo "fuzz: skipped (VELMORA_FUZZ_SECONDS=0)"
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"
