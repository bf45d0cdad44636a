#!/usr/bin/env bash
# Kills the real program around its saves; each next start must find the old or the new record.
# The second argument is the number of kills.
source "$(dirname "$0")/common.sh"

started_games() { grep -cs '"start"' "$data/analytics.jsonl" || true; }
started_more_than() { [ "$(started_games)" -gt "$1" ] 2>/dev/null; }
last_game_number() { grep -o '"start":"[0-9]*' "$data/analytics.jsonl" | tail -n 1 | tr -dc 0-9; }

start_display
"$game" &
await started_more_than 0
kill -TERM $!
wait $!
first_login="$(saved firstLoginTime)"

for round in $(seq "$2"); do
  # Each start resumes the unfinished game and counts it, so its number tells which record was loaded.
  games="$(started_games)"
  before="$(last_game_number)"
  "$game" 2>>"$scratch/said" &
  if ((round % 2)); then
    await started_more_than "$games"
    number="$(last_game_number)"
    ((number == before || number == before + 1)) || fail "round $round: game $number follows game $before"
    kill -TERM $!
    sleep "0.0$((RANDOM % 5))$((RANDOM % 10))"
  else
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))$((RANDOM % 10))"
  fi
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true
  ! grep damaged "$scratch/said" || fail "round $round found a damaged save"
done

games="$(started_games)"
"$game" &
await started_more_than "$games"
[ "$(saved firstLoginTime)" = "$first_login" ] || fail "the player was replaced"
kill -TERM $!
wait $!
echo "$2 kills, and every start found its record"
