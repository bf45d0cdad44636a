#!/usr/bin/env bash
# Some seconds of a game in a real window, and the two ways in which the program refuses to start.
source "$(dirname "$0")/common.sh"

refuses() {
  ! "$@" 2>"$scratch/said" || fail "it started: $*"
  [ "$(wc -l <"$scratch/said")" = 1 ] || fail "expected one line, got: $(cat "$scratch/said")"
}

refuses env -u DISPLAY "$game"

# A blind sweep meets big fish too, so this one has health to spare.
echo '{"Player": {"currentStage": 1, "lastGameEnd": false, "lastGameRestHealth": 999}}' >"$data/player.esl"
start_display
"$game" &
pid=$!
await grep -qs Play_AllMode "$data/analytics.jsonl"
refuses "$game"

# Up and down the left side, where a fish that was not steered never gets.
sleep 3
xdotool mousemove 270 480 mousedown 1
for _ in $(seq 5); do
  for y in $(seq 160 20 880) $(seq 880 -20 160); do xdotool mousemove 130 "$y" sleep 0.02; done
done
xdotool mouseup 1

kill -TERM $pid
wait $pid || fail "SIGTERM is quitting, but the exit status was $?"
saved 'lastGameEnd == false' >/dev/null || fail "the unfinished game was not saved"
saved 'lastGameKillCount >= 3' >/dev/null || fail "the fish ate $(saved lastGameKillCount)"
