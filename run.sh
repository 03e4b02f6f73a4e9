#!/usr/bin/env bash
# Installs what is missing, builds the release program, writes the sample test
# (once) and starts VARIR.
set -euo pipefail
source "$(dirname "$0")/scripts/env.sh"
cd "$root"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
# The program's file dialogs start in its image folder, ~/ImageData; the
# sample test goes there unless VARIR_SAMPLE_TEST names another folder.
sample="${VARIR_SAMPLE_TEST:-$HOME/ImageData/VARIR-Sample}"
if [ ! -d "$sample" ]; then
  echo "Writing the sample test to $sample"
  # Written beside and renamed, so an interrupted run leaves no half folder.
  rm -rf "$sample.part"
  build/release/bin/make_sample_test "$sample.part" 120 512
  mv "$sample.part" "$sample"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running VARIR on Qt's offscreen platform."
  export QT_QPA_PLATFORM=offscreen
fi
exec build/release/bin/VARIR "$@"
