#!/usr/bin/env bash
# Installs what is missing, builds, then either starts hakuro on the bundled
# program folder (run), runs the whole test suite (test), or builds once more
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-san/ and runs
# the whole suite there, fuzzers included (sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."

what="${1:-run}"
case "$what" in
  run | test | sanitize) ;;
  *) echo "usage: bash tools/build.sh [run|test|sanitize]" >&2; exit 2 ;;
esac

bash tools/install-deps.sh

if [ "$what" = sanitize ]; then
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHAKURO_SANITIZE=ON -DHAKURO_BUILD_BENCH=OFF
  cmake --build build-san -j"$(nproc)"
  # Every finding, a leak included, fails the test that found it.
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export HAKURO_FUZZ_SECONDS="${HAKURO_FUZZ_SECONDS:-30}"
  exec ctest --test-dir build-san --output-on-failure -j"$(nproc)"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

if [ "$what" = run ]; then
  exec build/hakuro/hakuro
fi
ctest --test-dir build --output-on-failure -j"$(nproc)"
