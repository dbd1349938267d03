#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the converter.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup-debian.sh"
"$top/scripts/build.sh"
exec "$top/build/bin/Harlune" "$@"
