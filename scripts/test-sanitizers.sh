#!/usr/bin/env bash
# Builds Quvane and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs every test there: a memory error, a leak or undefined
# behaviour fails the test it happens in.  Then builds the tree with clang 14 in
# build-clang/ and runs its tests too, so that both compilers take the code.
# (After scripts/test.sh, which sets up.)  JOBS sets the parallel jobs (default:
# every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"

# g++ with the sanitizers.
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$jobs"
(
  export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1"
  # Leaks of the system's font library, not ours.
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
)

# clang 14, Debian's, on the same Qt 6 and GoogleTest.  Not optimised and
# without debug information: it proves the code compiles and runs, quickly.
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  >/dev/null
cmake --build build-clang -j"$jobs"
ctest --test-dir build-clang --output-on-failure -j"$jobs"
