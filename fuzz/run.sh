#!/usr/bin/env bash
# Builds the fuzz targets with clang (address and undefined-behaviour sanitizers, libFuzzer) and
# runs each for a bounded time.
#   fuzz/run.sh [seconds per target, default 10] [target ...]
# BUILD_DIR chooses the build folder (default build-fuzz beside the sources). Corpora grow in
# $BUILD_DIR/corpus/<target>; a crash leaves its input in $BUILD_DIR/crashes and ends the script
# with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
shift || true
build="${BUILD_DIR:-build-fuzz}"
started=$SECONDS

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang is not installed (apt-get install clang libclang-rt-14-dev)" >&2
    exit 2
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DVELMORA_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target velmora_fuzz --parallel "$(nproc)"
echo "fuzz: built in $((SECONDS - started))s"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
mkdir -p "$build/crashes"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    log="$build/$t.log"
    if "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=20000 \
        -artifact_prefix="$build/crashes/$t-" -print_final_stats=1 "$build/corpus/$t" >"$log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
        echo "fuzz: $t: $runs inputs in ${seconds}s, no crash"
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
