# What keeps the game from starting ends it with one clear sentence.
source "$(dirname "$0")/checks.sh"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch/data
game=$bin/super-dravik

check 0 "--data-dir" "$game" --help
check 0 "Super Dravik 1." "$game" --version
check 2 "--fulscreen" "$game" --fulscreen
check 1 "/dev/null/saves" "$game" --data-dir /dev/null/saves
check 1 "OpenGL ES 3.0" env SDL_VIDEODRIVER=dummy "$game"
check 1 "There is no display" env SDL_VIDEODRIVER=x11 "$game"
[[ -d $XDG_DATA_HOME/super-dravik ]] || fail "the data folder is not under XDG_DATA_HOME"

# The program finds its content beside itself.
content=$scratch/share/super-dravik/content
mkdir -p "$scratch/bin" "$content"
cp "$game" "$scratch/bin"
cp -r content/. "$content"
sed -i 's/^scenes:.*/scenes: [broken]/' "$content/project.yaml"
printf 'objects:\n  Eye: {components: {Camra: {}}}\n' >"$content/scenes/broken.yaml"
check 1 'broken.yaml:2: unknown class "Camra"; did you mean "Camera"?' \
  env SDL_VIDEODRIVER=offscreen "$scratch/bin/super-dravik"
