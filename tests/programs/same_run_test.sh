# A seed gives the same run every time, whether or not it is drawn, and another seed gives another.
source "$(dirname "$0")/checks.sh"

# ride SEED STEP: the state of a run every few seconds, with that step before each look.
ride() {
  {
    echo "include tests/scenarios/steps/launch.steps"
    echo "call GameManager.OnBoostGo"
    echo "autopilot on"
    for _ in {1..8}; do
      printf '%s\n' "wait 5" "$2" "frames 5" "draw off"
      printf 'print %s\n' LevelManager.{TotalDistance,lastBlock} GameManager.creditsThisRace x:Player count:Volume
    done
  } | "$bin/playtest" --seed "$1" --size 320x180 --pref ShowTutorial=0 --pref TutGifted=1 --device video=false - 2>/dev/null
}

first=$(ride 7 "draw off")
[[ $(tail -n 5 <<<"$first" | head -n 1) != 0 ]] || fail "no run took place"
diff <(echo "$first") <(ride 7 "draw on") || fail "the run is another when it is drawn"
[[ $first != "$(ride 8 "draw off")" ]] || fail "the seed makes no difference"
