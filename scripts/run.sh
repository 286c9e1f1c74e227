#!/usr/bin/env bash
# Builds Dilly and starts it. Without a display it runs headless for a few seconds and
# writes a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target dilly dilly-sheets
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  mkdir -p out
  echo "No display found: running Dilly headless and writing a screenshot instead."
  ./build/bin/dilly --headless --frames 90 --screenshot out/dilly.png "$@"
  echo "Screenshot: $(pwd)/out/dilly.png"
else
  exec ./build/bin/dilly "$@"
fi
