# The viewer draws an animation onto a contact sheet, and refuses what the content lacks.
source "$(dirname "$0")/checks.sh"

view() { "$bin/viewer" --size 64x48 --out "$scratch/$1.png" "${@:2}"; }

check 0 "12 triangles, 1.00 x 2.00 x 0.50" view box "{model: {box: [1, 2, 0.5]}}"
check 0 "" view rest DravikRider cast/hovers/plank
check 0 "" view later DravikRider cast/hovers/plank --time 0.8
cmp -s "$scratch/rest.png" "$scratch/later.png" && fail "the picture should change with time"

check 2 '"DravikRider"' view none DravikRidr
check 2 'no child "Tail"' view none DravikRider --focus Tail
