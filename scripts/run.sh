#!/usr/bin/env bash
# Builds Dovrekin in Release, stages its program folder under build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOVREKIN_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
program="$build/program"
echo "Program folder: $(cd "$program" && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "No display found. Start Dovrekin under a virtual display instead:"
    echo "    xvfb-run -a $program/Dovrekin"
    exit 1
fi
exec "$program/Dovrekin"
