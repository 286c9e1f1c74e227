#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need.
# Skips everything when they are all present already.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev nlohmann-json3-dev libsimdjson-dev libcpp-httplib-dev libssl-dev
  libfontconfig-dev libpng-dev libdeflate-dev fonts-noto-cjk libutf8proc-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev fonts-noto-core fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev unicode-data
  libboost-dev
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
