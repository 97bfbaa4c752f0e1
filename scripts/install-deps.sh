#!/usr/bin/env bash
# Installs what the build, the tests and the desktop run need (Debian 12).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(build-essential cmake ninja-build qtbase5-dev qtbase5-private-dev qttools5-dev qttools5-dev-tools
          libqwt-qt5-dev libqt5svg5-dev xvfb xauth fonts-liberation
          mtools clang-format)
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
