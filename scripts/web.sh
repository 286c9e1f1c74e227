#!/usr/bin/env bash
# Builds Dilly for the browser and serves it on http://127.0.0.1:8080/.
#   bash scripts/web.sh [--host ADDRESS] [--port PORT]   build, then serve
#   bash scripts/web.sh --build                          build only, and say where
# Installs what it needs from Debian (emscripten, chromium, the libraries' source packages);
# the libraries are built for wasm once, into ${XDG_CACHE_HOME:-~/.cache}/dilly-web.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build_only=1 ;;
    --host) host="$2"; shift ;;
    --port) port="$2"; shift ;;
    *) echo "usage: bash scripts/web.sh [--build] [--host ADDRESS] [--port PORT]" >&2; exit 2 ;;
  esac
  shift
done

# The desktop build's packages: its generators draw the pictures and sounds the page ships.
bash scripts/setup.sh
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=0
# The libraries come from Debian's source packages: the same archive as the binary ones.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  src=/etc/apt/sources.list.d/debian.sources
  if [ -f "$src" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$src" | $sudo_cmd tee /etc/apt/sources.list.d/dilly-deb-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $sudo_cmd tee /etc/apt/sources.list.d/dilly-deb-src.list >/dev/null
  fi
  echo "web: added the deb-src entries of the existing apt sources"
  $sudo_cmd apt-get update -qq
  updated=1
fi
# oggenc, pngquant and pyftsubset make the page's sounds, pictures and first-load font
# (tools/web/stage.py).
pkgs=(emscripten chromium dpkg-dev vorbis-tools fonttools pngquant)
# Node may come from elsewhere than Debian; what counts is that it runs.
command -v node >/dev/null || pkgs+=(nodejs npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  [ "$updated" -eq 1 ] || $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Debian's emscripten runs its tools on the system's Node, which looks for modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

native="${DILLY_BUILD_DIR:-build}"
web="${DILLY_WEB_BUILD_DIR:-build-web}"
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${DILLY_CMAKE_ARGS:-} >/dev/null
cmake --build "$native" -j "${DILLY_JOBS:-$(nproc)}" --target dilly_assets dilly_web_icons
prefix="$(bash scripts/web-libs.sh | tail -1)"
emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDILLY_WEB_PREFIX="$prefix" \
  -DDILLY_WEB_ASSETS="$(cd "$native" && pwd)/share/dilly/assets" \
  -DDILLY_WEB_ICONS="$(cd "$native" && pwd)/share/dilly/web-icons" >/dev/null
cmake --build "$web" -j "${DILLY_JOBS:-$(nproc)}"
out="$(cd "$web/bin" && pwd)"
echo "web: the page is built in $out (index.html, sw.js, dilly.js, dilly.wasm, dilly.data, manifest, icons, lazy/)"
[ "$build_only" -eq 1 ] && exit 0
exec node web/serve.mjs "$out" --host "$host" --port "$port"
