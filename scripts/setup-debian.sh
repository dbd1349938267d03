#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing the suite needs.
# Runs as root, or through sudo for a desktop user.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libqt5sql5-sqlite libsqlite3-dev libqt5svg5-dev libqt5x11extras5-dev
  qtmultimedia5-dev libqt5multimedia5-plugins libqt5opengl5-dev
  # The music player's codecs: Vorbis and Opus (base), FLAC and MP3 (good), AAC (libav).
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  qtwebengine5-dev libqt5webchannel5-dev qttools5-dev qttools5-dev-tools
  # Qt's own texts (file choosers, standard buttons) in the user's language.
  qttranslations5-l10n
  # Language names in every interface language (the downloader's subtitle and audio-track menus).
  libicu-dev
  libmpv-dev libssl-dev libx11-dev libgl-dev
  ffmpeg imagemagick libmagickcore-6.q16-6-extra potrace
  yt-dlp libcurl4-openssl-dev
  xvfb xauth dbus-x11 sqlite3
  fonts-open-sans fonts-wqy-microhei
)
# Node's own packages may already provide npm (it fetches a font at build time).
command -v npm >/dev/null 2>&1 || packages+=(npm)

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
  echo "Missing packages: ${missing[*]}; run this script as root or install sudo." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
