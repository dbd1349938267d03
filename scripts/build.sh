#!/usr/bin/env bash
# Configures and builds into build/ (or HARLUNE_BUILD_DIR) with Ninja and ccache. Extra arguments
# are CMake options for the configure step. Under CI=true warnings are errors.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${HARLUNE_JOBS:-$(nproc)}"
build="${HARLUNE_BUILD_DIR:-$top/build}"
werror=OFF
case "${CI:-}" in
  [Tt][Rr][Uu][Ee] | 1) werror=ON ;;
esac
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARLUNE_WERROR="$werror" "$@"
cmake --build "$build" -j "$jobs"
