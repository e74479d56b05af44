#!/usr/bin/env bash
# Installs what is missing, builds the test tree with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs a short fuzzing of the file reader, then
# every test (GUI tests offscreen).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVTR_SANITIZE=ON -DVTR_WERROR=ON
cmake --build "$build"

# The file reader's fuzz target, in a build of its own made with clang
# (libFuzzer).
fuzzbuild="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$fuzzbuild" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVTR_FUZZ=ON -DVTR_SANITIZE=ON -DVTR_BENCH=OFF
cmake --build "$fuzzbuild" --target fuzz_fichier fuzz_echappement fuzz_dbase
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$top"/fuzz/corpus/*.vtr "$corpus"/
"$fuzzbuild/fuzz/fuzz_fichier" -max_total_time=30 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
# The other targets, each over its own seed folder fuzz/corpus/<name>/.
for name in echappement dbase; do
    work="$corpus/$name"
    mkdir -p "$work"
    cp "$top/fuzz/corpus/$name"/* "$work"/
    "$fuzzbuild/fuzz/fuzz_$name" -max_total_time=20 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 "$work" 2>&1 | tail -n 6
done

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "${VTR_JOBS:-$(nproc)}"
