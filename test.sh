#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
tools/build.sh
# Fuzzing needs its own build with clang and sanitizers (about three minutes from cold), more than
# a test run should spend: it runs only when asked, N seconds per target.
if [ -n "${VELMORA_FUZZ_SECONDS:-}" ]; then
    fuzz/run.sh "$VELMORA_FUZZ_SECONDS"
else
    echo "fuzz: skipped (VELMORA_FUZZ_SECONDS=N runs each fuzz target N seconds; see fuzz/run.sh)"
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
