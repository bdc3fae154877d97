#!/usr/bin/env bash
# Installs, only when missing, every Debian package the project needs.
# Fast and silent when everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libxxhash-dev libdeflate-dev libmd-dev
  # make fuzz: clang 14 and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  fonts-wqy-microhei fonts-noto-color-emoji
  python3
  # make format, make format-check
  clang-format
  # the benchmarks of the real process: a virtual X display, input sent to it, its damage reports
  xvfb xdotool libxdamage-dev
  # their floor of the first screen decodes its background with libpng
  libpng-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
