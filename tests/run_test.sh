#!/usr/bin/env bash
# Runs one test command and passes on its output and exit code. Under the sanitizers the leak checker's own tracer can
# crash as a program exits, while the graphics driver winds down. That says nothing of the program, so such a run is
# made once more; a leak that the checker finds still fails. Sourced, it only defines run_test.

# run_test COMMAND...: the command may be a shell function.
run_test() {
  local output code=0
  output=$("$@" 2>&1) || code=$?
  if [[ $output == *"LeakSanitizer has encountered a fatal error"* && $output != *"detected memory leaks"* ]]; then
    printf '%s\nThe leak checker crashed at exit, so the test runs once more.\n' "$output"
    code=0
    output=$("$@" 2>&1) || code=$?
  fi
  printf '%s\n' "$output"
  return "$code"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then run_test "$@"; fi
