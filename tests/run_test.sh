#!/usr/bin/env bash
# Runs one test command and passes on its output, both streams in one, and its exit code. Under the sanitizers the
# leak checker's own tracer can crash as a program exits, while the graphics driver winds down. That says nothing of
# the program, so a run that crashed so, and found no leak and no failed test, is made once more, and only the second
# counts. The command must not read its standard input, which the second run would find empty. Sourced, this only
# defines run_test.

# run_test COMMAND...: the command may be a shell function.
run_test() {
  local output code=0
  # Through a pipe, which a limit on the size of files leaves alone.
  output=$("$@" 2>&1) || code=$?
  if [[ $output == *"LeakSanitizer has encountered a fatal error"* && $output != *"detected memory leaks"* &&
    $output != *"[  FAILED  ]"* ]]; then
    echo "The leak checker crashed at exit, so the test ran once more." >&2
    code=0
    output=$("$@" 2>&1) || code=$?
  fi
  printf '%s\n' "$output"
  return "$code"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then run_test "$@"; fi
