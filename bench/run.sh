#!/usr/bin/env bash
# Installs what is missing, builds the benchmark program in Release (build-bench/) and runs it.
# Arguments go to velmora_bench: --sizes 1000,10000 --runs N --startup-runs N
#   --steps startup,search2,searchall,list,export,other,record --archives contacts,books,...
#   --windows TfrmTrovaLibri,TfrmLibri,... (only these windows; a record window's name keeps its
#   navigation and save)
#   --csv FILE (the table as CSV too, to compare two runs)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target velmora_bench --parallel "$(nproc)"
exec build-bench/bin/velmora_bench "$@"
