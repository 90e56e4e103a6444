# playtest fails when it should: every scenario relies on that.
source "$(dirname "$0")/checks.sh"

# play "COMMAND; COMMAND..." [OPTION...]
play() {
  tr ';' '\n' <<<"$1" | "$bin/playtest" --scene tests/fixtures/scenes/crate.yaml "${@:2}" -
}

check 0 "[4, 5, 6]" play "print BoxVolume.size # the active one comes first"
check 0 "" play 'expect "Spare Crate@BoxVolume.size.x" == 7; expect count:Volume == 1; expect z:Shed/Crate ~ 3.02'
check 0 "" play "set BoxVolume.size.y 0.5; expect BoxVolume.size.y < 1; set active:Crate false; expect count:Volume == 0"
check 0 "frames=45 " play "wait 1; frames 15; stats"

check 1 "stdin:2: expected x:Crate == 2, but it is 1" play "wait 1; expect x:Crate == 2"
check 1 "but it is 3" play "expect z:Crate ~ 3.1"
check 1 "within 2 s, but it is none" play "until 2 pref:Missing > 0"
check 1 "but it is 2147483646" play "expect pref:Coins == 2147483647" --pref Coins=2147483646
check 1 "no object Barrel" play "set x:Barrel 1"

check 2 'stdin:2: unknown command "wiat"; did you mean "wait"?' play "kill; wiat 1"
check 2 "write it as: until SECONDS QUERY OP VALUE" play "until x:Crate == 1"
check 2 'did you mean "size"?' play "print BoxVolume.sise"
check 2 "is not a number" play "wait long"
check 2 "--size" play "wait 1" --size wide
check 2 "cannot read" play "include nowhere.steps"

# A quit saves and a kill does not, and the script goes on after both.
check 0 "" play "options --pref A=1; set pref:A 2; relaunch; expect pref:A == 2; set pref:A 3; kill; relaunch; expect pref:A == 2"
check 1 "stdin:1" play "expect timescale == 2; relaunch; wait 1"
check 1 "stdin:3" play "kill; relaunch; expect timescale == 2"
