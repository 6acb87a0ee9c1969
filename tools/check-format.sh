#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as .clang-format
# says (clang-format 14, as tools/install-deps.sh installs it). With --fix,
# lays them out so.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run -Werror "${files[@]}"
fi
