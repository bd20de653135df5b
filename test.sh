#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs the tests. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh play test
cmake -S . -B build -DBUILD_TESTING=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
