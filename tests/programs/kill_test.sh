# A game that is killed while it saves, or that meets a full disk, leaves every file whole and loses no purchase.
# A second argument is the number of kills.
source "$(dirname "$0")/checks.sh"

kills=${2:-4}
data=$scratch/data
price=60
charges=HealthManager.weaponDatabase.playerWeapons.sWeapons.0.addedCount

# shop PURCHASES: a script that prints the wallet and the bombs at the launch and after each purchase.
shop() {
  printf '%s\n' "include $PWD/tests/scenarios/steps/open_store.steps" "expect logged:corrupt == 0" "tap Tabs/Weapons"
  printf '%s\n' "print pref:TotalCredits" "print $charges"
  for ((i = 0; i < $1; ++i)); do
    printf '%s\n' "tap BOMB/Equip" "print pref:TotalCredits" "print $charges"
  done
}
shop 0 >"$scratch/look.play"
shop 500 >"$scratch/buy.play"
play=("$bin/playtest" --data-dir "$data")

{ read -r wallet && read -r bombs; } < <("${play[@]}" --pref ShowTutorial=0 --pref TutGifted=1 \
  --pref TotalCredits=100000000 "$scratch/look.play" 2>"$scratch/log")
wait $! || fail "$(cat "$scratch/log")"

# A kill may give away the one bomb that was being bought, but never takes coins without giving it.
check_progress() {
  local bought=$(($2 - bombs)) paid=$(((wallet - $1) / price))
  ((paid >= 0 && (bought == paid || bought == paid + 1))) || fail "$wallet coins and $bombs bombs became $1 and $2"
  wallet=$1 bombs=$2
}

for ((round = 0; round < kills; ++round)); do
  exec 3< <(exec "${play[@]}" "$scratch/buy.play" 2>"$scratch/log")
  game=$!
  { read -r found_wallet && read -r found_bombs; } <&3 || fail "no launch after $round kills: $(cat "$scratch/log")"
  check_progress "$found_wallet" "$found_bombs"

  sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL $game 2>/dev/null || true
  wait $game || true
  while read -r found_wallet && read -r found_bombs; do wallet=$found_wallet bombs=$found_bombs; done <&3
done

# No file may grow at all: to the game, that is a full disk.
rm -f "$data"/*.new
cp -r "$data" "$scratch/before"
check 1 "stays as it was" bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' - "${play[@]}" "$scratch/buy.play"
diff -r -x '*.log' "$scratch/before" "$data" || fail "a full disk changed the saved state"

found=$("${play[@]}" "$scratch/look.play" 2>"$scratch/log") || fail "$(cat "$scratch/log")"
check_progress $found
