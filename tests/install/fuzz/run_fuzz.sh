#!/bin/sh
# run_fuzz.sh FUZZER SEEDS WORKDIR
# Runs FUZZER for a bounded time, starting from the records in SEEDS and
# keeping what it finds in WORKDIR. Exits 77 (skipped) when FUZZER was not
# built because clang or its libFuzzer runtime is missing.
fuzzer=$1
seeds=$2
work=$3
if [ ! -x "$fuzzer" ]; then
  echo "$fuzzer was not built (needs clang++ with libFuzzer): skipped"
  exit 77
fi
mkdir -p "$work/corpus" || exit 1
# One input over a second, or one allocation over 64 MB, counts as a failure.
# HAKURO_FUZZ_SECONDS sets the time (20 s unless set).
exec "$fuzzer" -max_total_time="${HAKURO_FUZZ_SECONDS:-20}" -timeout=1 -malloc_limit_mb=64 -rss_limit_mb=1024 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds"
