#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Velmor need, when missing,
# and those a developer script names besides (scripts/bench-startup.sh: xvfb).
#   scripts/install-deps.sh [PACKAGE...]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation poppler-utils
  librsvg2-bin groff-base
  desktop-file-utils appstream shared-mime-info file
  xvfb openbox xdotool dbus at-spi2-core python3-pyatspi
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
