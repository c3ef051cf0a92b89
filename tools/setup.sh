#!/usr/bin/env bash
# Installs what the game needs to build and test on a Debian machine, only where it is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  fonts-dejavu-core fonts-liberation2
  libgtest-dev googletest libbenchmark-dev
  libgif-dev libsndfile1-dev libpng-dev libjpeg-dev
  libx11-dev
  libxfixes-dev  # a test reads the cursor X shows
)
# clang and its runtime (libFuzzer, the sanitizers) build the fuzz targets that
# ./check runs; KORVESSA_WITH_CLANG=0 leaves them out, and the fuzzing with them.
if [ "${KORVESSA_WITH_CLANG:-1}" != 0 ]; then
  packages+=(clang libclang-rt-dev)
fi
# A virtual X server for the idle-cost benchmark (bench/README.md).
if [ "${KORVESSA_WITH_XVFB:-0}" = 1 ]; then
  packages+=(xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "These Debian packages are missing and there is no way to install them (not root, no sudo): ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
