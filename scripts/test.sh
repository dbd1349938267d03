#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Extra arguments go to ctest
# (for example -L converter, or -LE gui).
#
# --sanitize (first argument) builds into build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer and asserts on, runs the tests there and fails on any sanitizer
# report, also one written while a test process exits after its cases passed.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
fi
"$top/scripts/setup-debian.sh"
if [ "$sanitize" -eq 0 ]; then
  "$top/scripts/build.sh"
  cd "$top/build"
  exec ctest --output-on-failure -j "${HARLUNE_TEST_JOBS:-$(nproc)}" "$@"
fi

build="$top/build-sanitize"
HARLUNE_BUILD_DIR="$build" "$top/scripts/build.sh" -DHARLUNE_SANITIZE=ON -DHARLUNE_BUILD_BENCH=OFF
logs="$build/sanitizer-logs"
supp="$top/scripts/sanitizer"
rm -rf "$logs"
mkdir -p "$logs"
# Every report goes to a file of its own (one per process, children included), so a report written
# at exit is found even where the test's output was cut or its verdict was Passed. With both
# sanitizers in one runtime, the flags they share (log_path, suppressions, ...) are read last from
# UBSAN_OPTIONS; LeakSanitizer keeps its own suppressions.
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="log_path=$logs/report:log_exe_name=1:print_suppressions=0:print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$build"
status=0
ctest --output-on-failure -j "${HARLUNE_TEST_JOBS:-$(nproc)}" "$@" || status=$?

reports=()
for f in "$logs"/*; do
  [ -s "$f" ] && reports+=("$f")
done
if [ ${#reports[@]} -gt 0 ]; then
  for f in "${reports[@]}"; do
    echo "==== $f"
    cat "$f"
  done
  echo "The sanitizers wrote ${#reports[@]} report file(s) in $logs." >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
