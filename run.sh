#!/usr/bin/env bash
# Installs what the build needs, builds the viewer with the libraries it
# loads and starts it with the given model files (.quarex, .quarexz, .rkx).
set -euo pipefail
caller=$(pwd)
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/configure.sh"
cmake --build "$build" --parallel "$(nproc)" --target QuarexViewer

# File names on the command line are taken relative to where run.sh was started.
cd "$caller"
exec "$build/bin/QuarexViewer" "$@"
