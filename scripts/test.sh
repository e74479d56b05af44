#!/usr/bin/env bash
# Installs what is missing, builds the test tree with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (GUI tests offscreen).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVTR_SANITIZE=ON -DVTR_WERROR=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
ctest --test-dir "$build" --output-on-failure -j "$jobs"
