# What the tests of whole programs share. Sourced, with the folder of the programs as the first argument.

set -euo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

# check CODE TEXT COMMAND...: the command ends with that exit code, and what it prints holds the text.
check() {
  local expected=$1 text=$2 code=0 output
  shift 2
  output=$("$@" 2>&1) || code=$?
  [[ $code == "$expected" && $output == *"$text"* ]] ||
    fail "$*"$'\n'"should end with $expected and say: $text"$'\n'"but ended with $code and said: $output"
}
