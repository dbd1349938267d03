#!/usr/bin/env bash
# Fails, showing them, when the sanitizer run left reports: report files in the folder given first
# (every process's, children's included), or report lines in the ctest log given second (optional).
set -euo pipefail
logs="$1"
ctest_log="${2:-}"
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
if [ -n "$ctest_log" ] && [ -f "$ctest_log" ] && awk '
    / Testing: / { name = $NF }
    /runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)/ { print name ": " $0; hit = 1 }
    END { exit hit ? 0 : 1 }' "$ctest_log"; then
  found=1
fi
exit "$found"
