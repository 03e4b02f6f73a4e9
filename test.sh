#!/usr/bin/env bash
# Installs what is missing, builds every test under AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset) and runs them all.
set -euo pipefail
source "$(dirname "$0")/scripts/env.sh"
cd "$root"
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
