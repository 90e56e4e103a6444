# A short share of scripts/soak, for a newcomer and a rich player; and its watchdog barks when it should.
source "$(dirname "$0")/checks.sh"

check 0 "nothing went wrong" scripts/soak -b "$bin/playtest" -j 1 -m 3 1 2

cat >"$scratch/still.play" <<END
include $PWD/tests/scenarios/steps/power_run.steps
watchdog on
set timescale 0
wait 3
END
check 1 "time has stood still" "$bin/playtest" "$scratch/still.play"
