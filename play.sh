#!/usr/bin/env bash
# Builds Tavik Run and starts it in a window; installs what it needs first on Debian.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target tavik-run
exec ./build/tavik-run "$@"
