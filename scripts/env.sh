# Sourced by the top-level scripts: build settings shared by them.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A clean clone in another folder still hits the cache a developer filled.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
jobs="$(nproc 2>/dev/null || echo 2)"
