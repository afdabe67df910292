#!/usr/bin/env bash
# Runs every test program of build/ as one process, in its own order and
# shuffled with the seeds 1, 2 and 3: a test that only passes after (or
# without) the tests before it fails here.  The Qt programs run headless.
# Usage: scripts/test-programs.sh [build folder]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
mapfile -t programs < <(find "$build/tests" -type f -name 'test_*' -perm -u+x | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no test programs under $build/tests (build first)" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0
for program in "${programs[@]}"; do
  for run in whole 1 2 3; do
    args=()
    [ "$run" != whole ] && args=(--gtest_shuffle --gtest_random_seed="$run")
    if (cd "$(dirname "$program")" && "./$(basename "$program")" "${args[@]}") >"$log" 2>&1; then
      echo "ok      $(basename "$program") ${args[*]:-(whole)}"
    else
      echo "FAILED  $(basename "$program") ${args[*]:-(whole)}"
      sed -n 's/^\[  FAILED  \] \([A-Za-z_][^ ,]*\).*/        \1/p' "$log" | sort -u | head -40
      failed=1
    fi
  done
done
exit $failed
