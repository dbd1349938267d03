#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Extra arguments go to ctest
# (for example -L converter, or -LE gui).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup-debian.sh"
"$top/scripts/build.sh"
cd "$top/build"
ctest --output-on-failure -j "${HARLUNE_TEST_JOBS:-$(nproc)}" "$@"
