#!/usr/bin/env bash
# Installs what the benchmarks compare with and the suite itself does not need: aria2c, the
# segmented downloader the engine's downloads are measured against. Runs as root, or through sudo.
set -euo pipefail

packages=(aria2)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "run as root to install: ${missing[*]}" >&2
  exit 1
fi
"${run[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
