#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. With --tests, those of the tests as well; with
# --fuzz, those of tools/fuzz/run.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache mold
  libsdl2-dev libpng-dev libzstd-dev libfreetype-dev libharfbuzz-dev
  libgl1 libegl1 libgl1-mesa-dri
  libbox2d-dev libsndfile1-dev libcurl4-openssl-dev libssl-dev ca-certificates
  libpugixml-dev nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  python3 python3-pil python3-numpy librsvg2-bin fontconfig
  fonts-mplus fonts-dejavu-core iso-flags-png-320x240
  abcmidi fluidsynth musescore-general-soundfont-small sox libsox-fmt-base
  xdg-utils
)
case ${1:-} in
  --tests) packages+=(clang-format git xvfb xauth xdotool) ;;
  --fuzz) packages+=(clang libclang-rt-dev) ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
