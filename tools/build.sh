#!/usr/bin/env bash
# Configures and builds.
#   tools/build.sh [target ...]       the program (default target velmora: the executable and the
#                                     files beside it), Release with debug information, in build/
#   tools/build.sh test [target ...]  every target (default: all, the tests and the fuzz targets
#                                     included) with clang, assertions on (Qt's, ours and the
#                                     standard library's bounds checks: a Debug configuration, but
#                                     optimised with -O1 so that the tests stay fast), the address
#                                     and undefined-behaviour sanitizers, in build-test/ (or in
#                                     $BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ "${1:-}" = test ]; then
    shift
    dir="${BUILD_DIR:-build-test}"
    linker=()
    # lld links the hundred sanitized test programs several times faster than the default linker.
    command -v ld.lld >/dev/null && linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
          -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS" \
          -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON "${launcher[@]}" "${linker[@]}" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" ${1:+--target "$@"}
else
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
    cmake --build build --parallel "$(nproc)" --target "${@:-velmora}"
fi
