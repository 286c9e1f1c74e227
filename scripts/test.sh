#!/usr/bin/env bash
# Builds Dilly with its tests and runs them all with ctest, then builds the browser version
# and walks its road in headless Chromium (tests/web/road.mjs), checks its downloads
# (tests/web/downloads.mjs), then checks it installed and offline (tests/web/offline.mjs).
# Any failure fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${DILLY_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${DILLY_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "${DILLY_JOBS:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
bash scripts/web.sh --build
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
node tests/web/road.mjs "${DILLY_WEB_BUILD_DIR:-build-web}/bin"
node tests/web/downloads.mjs "${DILLY_WEB_BUILD_DIR:-build-web}/bin" "$build/bin/dilly-sheets"
node tests/web/offline.mjs "${DILLY_WEB_BUILD_DIR:-build-web}/bin"
# The first load over the wire, gzip as served, within its 15 MB.
node bench/web/firstload.mjs "${DILLY_WEB_BUILD_DIR:-build-web}/bin"
