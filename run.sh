#!/usr/bin/env bash
# Installs what is missing, builds the game into build/ and starts it.
set -euo pipefail
project=$(dirname "$0")

if [[ -z ${DISPLAY:-} ]]; then
    echo "Quorvex needs a graphical display, and there is none (DISPLAY is not set)." >&2
    exit 1
fi

"$project/scripts/install-packages.sh" play
if [[ ! -e $project/build/cmake_install.cmake ]]; then
    cmake -S "$project" -B "$project/build" -DBUILD_TESTING=OFF
fi
cmake --build "$project/build" --parallel "$(nproc)" --target quorvex
exec "$project/build/quorvex"
