#!/usr/bin/env bash
# An installed game finds its data from any place, also after it has been moved.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/moved"
cd /
XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=offscreen "$scratch/moved/bin/pellbrook" 2>"$scratch/log" &
game=$!
until grep -qs day_start "$scratch/pellbrook/analytics.jsonl"; do
    kill -0 "$game" || fail "the game ended: $(cat "$scratch/log")"
    sleep 0.2
done
kill -TERM "$game"
wait "$game" || fail "closing gave status $?: $(cat "$scratch/log")"
