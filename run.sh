#!/usr/bin/env bash
# Installs what the build needs, builds everything and starts the viewer with the given files.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/configure.sh"
cmake --build "$build" --parallel "$(nproc)"

viewer="$build/bin/QuarexViewer"
if [[ ! -x "$viewer" ]]; then
  echo "The build is done; there is no viewer program yet."
  exit 0
fi
exec "$viewer" "$@"
