#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test,
# then builds once more with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests again.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S "$top" -B "$top/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHEET_WERROR=ON >/dev/null
cmake --build "$top/build/test" -j"$jobs"
ctest --test-dir "$top/build/test" --output-on-failure -j"$jobs"

cmake -S "$top" -B "$top/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DSHEET_WERROR=ON -DSHEET_SANITIZE=ON >/dev/null
cmake --build "$top/build/sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$top/build/sanitize" --output-on-failure -j"$jobs" -LE slow
