#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with, when any is missing.
set -euo pipefail
packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libcurl4-openssl-dev libgtest-dev libsqlite3-dev nlohmann-json3-dev xdg-utils xvfb xdotool
          x11-apps fonts-comic-neue fonts-league-spartan clang-16 libclang-rt-16-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" > /dev/null
fi
