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
# Every sanitized process (test programs and every program they start) writes its reports to files
# of its own, so a report written at exit, or by a program whose output and status its starter
# drops, is found even where the test's verdict was Passed. GCC's UndefinedBehaviorSanitizer is a
# runtime apart whose log_path reaches AddressSanitizer's files, not its own: the sanitizer build's
# programs hand it to UBSan themselves, whose files are named with ".ubsan" added
# (cmake/SanitizerReportFiles.cpp). halt_on_error ends a process at its first report. The flags
# both runtimes share (log_path, suppressions, ...) are read last from UBSAN_OPTIONS; LeakSanitizer
# keeps its own suppressions.
shared="log_path=$logs/report:log_exe_name=1:print_suppressions=0"
# GCC 12's runtime takes a thread-local block of a library loaded with dlopen (Qt WebEngine's, once
# a process shows its first page) that happens to start 16 bytes into a page for one with an old
# glibc header, and reads the block's range from the allocator's own bytes before it: the leak
# check then scans a range that is no memory and dies ("Tracer caught signal 11"). Without that
# guess such blocks are still scanned, as the loader's allocations and through the thread's own
# thread-local storage, so no leak goes unseen.
export ASAN_OPTIONS="$shared:detect_leaks=1:intercept_tls_get_addr=0:suppressions=$supp/asan.supp${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="$shared:suppressions=$supp/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="$shared:print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$build"
rm -f Testing/Temporary/LastTest.log
status=0
ctest --output-on-failure -j "${HARLUNE_TEST_JOBS:-$(nproc)}" "$@" || status=$?

found=0
"$supp/check-reports.sh" "$logs" Testing/Temporary/LastTest.log || found=1
if [ "$found" -ne 0 ]; then
  echo "The sanitizers reported faults (report files in $logs, test output in" \
       "$build/Testing/Temporary/LastTest.log)." >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
