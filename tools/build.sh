#!/usr/bin/env bash
# Installs what is missing, builds, then either starts hakuro on the bundled
# program folder (run) or runs the whole test suite (test).
set -euo pipefail
cd "$(dirname "$0")/.."

what="${1:-run}"
case "$what" in
  run | test) ;;
  *) echo "usage: bash tools/build.sh [run|test]" >&2; exit 2 ;;
esac

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

if [ "$what" = run ]; then
  exec build/hakuro/hakuro
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
