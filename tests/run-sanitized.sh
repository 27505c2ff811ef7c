#!/usr/bin/env bash
# Builds the tests with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in build-asan/ and runs them; any report fails
# the run. Qt's own libraries are not instrumented, but every allocation is
# watched, theirs too; no report is suppressed.
#
#   tests/run-sanitized.sh [DIR]   build folder, default build-asan
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
checks="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBREL_E2E=OFF -DTOBREL_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$checks" "-DCMAKE_EXE_LINKER_FLAGS=$checks" >/dev/null
cmake --build "$build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
