# The set-up that `play` and `test` share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "$1" >&2
  exit 1
}

# install_packages LIST...: installs those Debian packages of the lists that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system: see to it yourself that the packages of $* are installed." >&2
    return
  fi

  local package missing=()
  for package in $(sed 's/#.*//' "$@"); do
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "There is no sudo here: install these packages as root, then try again."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -q || echo "The package lists could not be refreshed; trying the old ones." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
    fail "The packages could not be installed."
}

# One compiler a core, as far as the memory goes: each may take a gigabyte.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo $((cores < gigabytes ? cores : gigabytes))
}

# build PRESET [TARGET]
build() (
  cd "$root"
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" --parallel "$(job_count)" --target "${2:-all}"
)
