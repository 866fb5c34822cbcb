#!/usr/bin/env bash
# An installed game has a desktop entry with an icon, and finds its data from any place, also after it has been moved.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/moved"

# A launcher finds the game and its icon through the desktop entry.
entry=$scratch/moved/share/applications/pellbrook.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
program=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$scratch/moved/bin/$program" ] || fail "the desktop entry starts $program, which is not installed"
compgen -G "$scratch/moved/share/icons/hicolor/*/apps/$icon.*" >/dev/null || fail "no icon $icon is installed"
cd /
XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=offscreen "$scratch/moved/bin/pellbrook" 2>"$scratch/log" &
game=$!
until grep -qs day_start "$scratch/pellbrook/analytics.jsonl"; do
    kill -0 "$game" || fail "the game ended: $(cat "$scratch/log")"
    sleep 0.2
done
kill -TERM "$game"
wait "$game" || fail "closing gave status $?: $(cat "$scratch/log")"

# The game itself refuses broken content with one error that names the file, and leaves the saves as they were.
cp -r "$scratch/pellbrook/serialize_data" "$scratch/saves-before"
data=$scratch/moved/share/pellbrook
first_day=$(head -n 1 "$data/GameData_4.txt" | cut -d, -f1)
for broken in "Days/$first_day.json" Levels/Nozzle.json Localization/all.tsv fonts.json; do
    mv "$data/$broken" "$scratch/aside"
    expect_status 1 env XDG_DATA_HOME="$scratch" SDL_VIDEODRIVER=offscreen "$scratch/moved/bin/pellbrook"
    [ "$(grep -c '^\[error\]' "$scratch/err")" -eq 1 ] || fail "without $broken, not exactly one error: $(cat "$scratch/err")"
    grep -q "${broken%.*}" "$scratch/err" || fail "the error does not name $broken: $(cat "$scratch/err")"
    diff -r "$scratch/saves-before" "$scratch/pellbrook/serialize_data" || fail "without $broken, the saves changed"
    mv "$scratch/aside" "$data/$broken"
done
