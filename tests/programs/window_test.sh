# The real program in a real window: a click on Play starts a run, and a termination signal is an orderly quit.
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-noreset -screen 0 1280x720x24" bash "$0" "$@"
source "$(dirname "$0")/checks.sh"

# It is about noon for the game, so the day does not turn under the test and bring the daily bonus back.
TZ=UTC$(($(date -u +%-H) - 12))
export TZ SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
saves=$scratch/saves
log=$scratch/log

play() {
  tr ';' '\n' <<<"$1" | "$bin/playtest" --data-dir "$saves" --now "$(date '+%F %T')" "${@:2}" - 2>>"$log"
}

# A player who has been here today, and the place of his Play button.
launch="include tests/scenarios/steps/launch.steps"
play "$launch" --pref ShowTutorial=0 --pref TutGifted=1
read -r left bottom width height < <(play "$launch; wait 1; controls; kill" --pref First_Run=0 |
  awk '$1 ~ /\/PlayButtonDrive$/ { print $(NF-3), $(NF-2), $(NF-1), $NF }') || fail "the home screen has no Play button"

"$bin/super-dravik" --data-dir "$saves" 2>"$log" &
game=$!
until grep -q PavoReply "$log"; do
  kill -0 "$game" 2>/dev/null && ((SECONDS < 600)) || fail "no run has started: $(cat "$log")"
  xdotool mousemove $((left + width / 2)) $((720 - bottom - height / 2)) click 1
  sleep 1
done

check 1 "Another copy of the game" "$bin/super-dravik" --data-dir "$saves"
kill -TERM "$game"
wait "$game" || fail "the game did not end well: $(cat "$log")"
! grep "^error" "$log" || fail "the game logged an error"
play "expect pref:First_Run == 1; kill" || fail "the game did not save as it quit"
