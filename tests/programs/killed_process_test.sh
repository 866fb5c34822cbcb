#!/usr/bin/env bash
# Whenever the process is killed, the save loads and is no older than the last finished day.
source "$(dirname "$0")/common.sh"

last_day_in() {
    grep -o '"day":[0-9]*' "$1" | tail -n 1 | cut -d: -f2
}

for pause in 0 0.013 0.031 0.067 0.11 0.17 0.23 0.41; do
    : >"$scratch/played"
    "$driver" --data "$scratch/files" --fps 30 >"$scratch/played" 2>/dev/null < <(yes 'play days 1') &
    game=$!
    until [ -s "$scratch/played" ]; do
        kill -0 "$game" || fail "the game ended by itself"
        sleep 0.01
    done
    sleep "$pause"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true

    expect_status 0 "$driver" --data "$scratch/files" <<<"wait 2"
    grep -q '"errors":0,"warnings":0' "$scratch/out" || fail "the save did not load cleanly: $(cat "$scratch/err")"
    [ "$(last_day_in "$scratch/out")" -ge "$(last_day_in "$scratch/played")" ] || fail "a finished day was lost"
done
