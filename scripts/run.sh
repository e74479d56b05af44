#!/usr/bin/env bash
# Installs what is missing, builds the release tree and starts the program
# with the given tournament file (a new tournament when none is given).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build"
if [ -x "$top/build/bin/Vantrel" ]; then
  exec "$top/build/bin/Vantrel" "$@"
fi
echo "Built everything in $top/build/bin; the program has no main window yet."
