#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the converter.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
# Said before the build, which takes minutes, rather than by the program once it is built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh starts the converter's window and needs a graphical session (DISPLAY or WAYLAND_DISPLAY" >&2
  echo "is not set). To build without starting anything, run scripts/build.sh." >&2
  exit 1
fi
"$top/scripts/setup-debian.sh"
"$top/scripts/build.sh"
exec "$top/build/bin/Harlune" "$@"
