# An installed copy finds its content and its sound beside itself, and has a menu entry that names it.
source "$(dirname "$0")/checks.sh"

prefix=$scratch/prefix
cmake --install "$bin/.." --prefix "$prefix" >/dev/null
check 0 "$prefix/bin/super-dravik" cat "$prefix/share/applications/super-dravik.desktop"

# Playtest is not installed, but looks for the game's files in the same way.
cp "$bin/playtest" "$prefix/bin"
check 0 "" "$prefix/bin/playtest" tests/scenarios/smoke.play
check 0 "Super Dravik" "$prefix/bin/super-dravik" --version
