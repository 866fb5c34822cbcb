#!/usr/bin/env bash
# The real game in a real window: it opens, survives a resize, is played with the mouse, and closes cleanly.
if [ -z "${PELLBROOK_UNDER_XVFB:-}" ]; then
    PELLBROOK_UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$@"
fi
source "$(dirname "$0")/common.sh"

export XDG_DATA_HOME=$scratch LANG=en_US.UTF-8
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
expect_status 1 env -u DISPLAY "$build/pellbrook"
grep -q 'no display' "$scratch/err" || fail "no plain message without a display"

# The driver's picture is the same with a display as without one.
printf 'wait 1\nshot %s\n' "$scratch/seen.png" | "$driver" >/dev/null 2>&1 || fail "no picture with a display"
printf 'wait 1\nshot %s\n' "$scratch/unseen.png" | env -u DISPLAY "$driver" >/dev/null 2>&1 ||
    fail "no picture without a display"
cmp -s "$scratch/seen.png" "$scratch/unseen.png" || fail "the picture depends on the display"

"$build/pellbrook" 2>"$scratch/log" &
game=$!

# until_logged EVENT [COMMAND...]: repeats the command until the game has logged the analytics event.
until_logged() {
    local event=$1
    shift
    for _ in $(seq 600); do
        grep -qs "\"$event\"" "$scratch/pellbrook/analytics.jsonl" && return
        kill -0 "$game" || fail "the game ended: $(cat "$scratch/log")"
        "$@"
        sleep 0.3
    done
    fail "no $event: $(cat "$scratch/log")"
}

until_logged level_start
window=$(xdotool search --name '^Pellbrook$' | head -n 1)

# With bars left and right, the first day's button for regular fuel lies here.
xdotool windowsize --sync "$window" 470 480
until_logged level_complete xdotool mousemove --window "$window" 156 403 click 1

kill -TERM "$game"
wait "$game" || fail "closing gave status $?: $(cat "$scratch/log")"
! grep -E '^\[(error|warning)\]' "$scratch/log" || fail "the game logged a problem"
