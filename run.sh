#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/env.sh"
cd "$root"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running VARIR on Qt's offscreen platform."
  export QT_QPA_PLATFORM=offscreen
fi
exec build/release/bin/VARIR "$@"
