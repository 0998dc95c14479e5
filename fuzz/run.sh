#!/usr/bin/env bash
# Builds the fuzz targets (in the sanitized test build: clang, address and undefined-behaviour
# sanitizers, libFuzzer) and runs each for a bounded time.
#   fuzz/run.sh [seconds per target, default 10] [target ...]
# BUILD_DIR names the test build folder (default build-test beside the sources; tools/build.sh
# test configures it). Corpora grow in $BUILD_DIR/corpus/<target>; a crash leaves its input in
# $BUILD_DIR/crashes and ends the script with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
shift || true
build="${BUILD_DIR:-build-test}"
started=$SECONDS

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang is not installed (apt-get install clang libclang-rt-14-dev)" >&2
    exit 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
BUILD_DIR="$build" tools/build.sh test "${targets[@]}"
echo "fuzz: built in $((SECONDS - started))s"

mkdir -p "$build/crashes"
export QT_QPA_PLATFORM=offscreen
# The targets' temporary folders (the password store's program folder, the archive files) on a
# memory-backed folder when the machine has one: each input writes files, and a disk's flushes
# would measure the disk rather than the code.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
status=0
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    log="$build/$t.log"
    if "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=20000 \
        -artifact_prefix="$build/crashes/$t-" -print_final_stats=1 "$build/corpus/$t" >"$log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
        echo "fuzz: $t: $runs inputs in ${seconds}s ($((${runs/\?/0} / seconds))/s), no crash"
    else
        status=1
        echo "fuzz: $t: CRASH (see $log and $build/crashes)" >&2
        tail -40 "$log" >&2
        echo "fuzz: reproduce with $build/bin/$t <input from $build/crashes>," \
             "shrink with -minimize_crash=1 -runs=100000" >&2
    fi
done
echo "fuzz: done in $((SECONDS - started))s"
exit $status
