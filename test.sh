#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test.
# Extra arguments go to CTest (for example: ./test.sh -R rkBase).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/configure.sh"

jobs=$(nproc)
cmake --build "$build" --parallel "$jobs"

# One X server for the whole run: tests labelled "gl" draw with Mesa on it,
# the others use Qt's offscreen platform.
cd "$build"
xvfb-run -a -s "-screen 0 1600x1200x24 +extension GLX" \
  ctest --output-on-failure --parallel "$jobs" --timeout 600 "$@"
