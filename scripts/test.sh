#!/usr/bin/env bash
# Installs what is missing, builds the test tree with AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzzes every fuzz target for about three
# minutes, then runs every test (GUI tests offscreen).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVTR_SANITIZE=ON -DVTR_WERROR=ON
cmake --build "$build"

# The fuzz targets, in a build of their own made with clang (libFuzzer).
# A fault they find fails the command once the tests have run too.
fuzzbuild="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$fuzzbuild" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVTR_FUZZ=ON -DVTR_SANITIZE=ON -DVTR_BENCH=OFF
fuzz_status=0
bash "$top/scripts/fuzz.sh" "$fuzzbuild" || fuzz_status=1

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "${VTR_JOBS:-$(nproc)}"
if [ $fuzz_status -ne 0 ]; then
    cat "$fuzzbuild/fuzz-report.txt"
    echo "Fuzzing found faults (above); the inputs are in $fuzzbuild/fuzz-artifacts/" >&2
    exit 1
fi
