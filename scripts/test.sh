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
# AddressSanitizer and LeakSanitizer write each process's reports (children included) to a file of
# its own, so a report written at exit is found even where the test's verdict was Passed. GCC's
# UndefinedBehaviorSanitizer is a runtime apart whose log_path reaches AddressSanitizer's files,
# not its own: its reports stay on the process's error output, which ctest keeps in full in
# LastTest.log, and halt_on_error ends the process at the first one, so a program a test starts
# fails visibly. The flags both runtimes share (log_path, suppressions, ...) are read last from
# UBSAN_OPTIONS; LeakSanitizer keeps its own suppressions.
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
for f in "$logs"/*; do
  [ -s "$f" ] || continue
  # A child between fork and exec runs on a stack the sanitizer does not know and says so; that
  # notice alone is no report, nor is the leak check's note of a thread that ended while it looked.
  grep -qvE '^$|ignoring requested __asan_handle_no_return|False positive error reports may follow|google/sanitizers/issues/189|Unable to get registers from thread' "$f" ||
    continue
  echo "==== $f"
  cat "$f"
  found=1
done
# Each report line with the test whose output held it.
if [ -f Testing/Temporary/LastTest.log ] && awk '
    / Testing: / { name = $NF }
    /runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)/ { print name ": " $0; hit = 1 }
    END { exit hit ? 0 : 1 }' Testing/Temporary/LastTest.log; then
  found=1
fi
if [ "$found" -ne 0 ]; then
  echo "The sanitizers reported faults (report files in $logs, test output in" \
       "$build/Testing/Temporary/LastTest.log)." >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
