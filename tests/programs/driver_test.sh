#!/usr/bin/env bash
# The driver repeats itself, reports failures in its status, and refuses broken content without touching the saves.
source "$(dirname "$0")/common.sh"

script=$'play level\nmonkey 5\nplay days 1\nlevels'
expect_status 0 "$driver" --seed 7 <<<"$script"
mv "$scratch/out" "$scratch/first"
expect_status 0 "$driver" --seed 7 --data "$scratch/files" <<<"$script"
cmp "$scratch/first" "$scratch/out" || fail "the same commands gave other replies"
[ "$(wc -l <"$scratch/out")" -eq 4 ] || fail "not one reply for each command"

expect_status 1 "$driver" <<<"dance"
expect_status 2 "$driver" --fps fast </dev/null
expect_status 2 "$driver" --level Nowhere </dev/null

cp -r "$scratch/files" "$scratch/files-before"
first_day=$(head -n 1 "$build/data/GameData_4.txt" | cut -d, -f1)

# refused NAMED COMMAND...: after the command has broken a copy of the data, one error names that file.
refused() {
    local named=$1
    shift
    rm -rf "$scratch/data"
    cp -rL "$build/data" "$scratch/data"
    (cd "$scratch/data" && "$@")
    expect_status 2 "$driver" --content "$scratch/data" --data "$scratch/files" <<<"wait 3"
    [ "$(grep -c '^\[error\]' "$scratch/err")" -eq 1 ] || fail "$*: not exactly one error: $(cat "$scratch/err")"
    grep -q "$named" "$scratch/err" || fail "$*: the error does not name $named: $(cat "$scratch/err")"
    diff -r "$scratch/files-before/serialize_data" "$scratch/files/serialize_data" || fail "$*: the saves changed"
}

refused "Days/$first_day" rm "Days/$first_day.json"
refused Levels/ComingRegular.json rm Levels/ComingRegular.json
refused Levels/ComingRegular.json truncate -s 20 Levels/ComingRegular.json
refused GameData_4.txt sed -i '1s/$/x/' GameData_4.txt
refused GameData_4.txt rm GameData_4.txt GameData_1.txt
refused Missing sed -i 's/Comfortaa-Bold/Missing/' fonts.json
refused all.tsv rm Localization/all.tsv
refused Levels/Change6.json sed -i 's/"ChangeAmount": 6/"ChangeAmount": 99999/' Levels/Change6.json
refused "line 3 of .*GameData_4.txt" sed -i '3i Newcomer' GameData_4.txt
refused "line 2: the en text" sed -i '2s/^\([A-Z_]*\)\t[^\t]*\t/\1\t\t/' Localization/all.tsv

# A record that cannot be opened (a folder stands in its place) is the game's trouble to deal with: whatever it makes of
# it, the driver still answers every command with a reply and never falls back to its usage text.
player_file=$(printf '%s' player_data | sha256sum | cut -d' ' -f1)
rm -rf "$scratch/files/serialize_data/$player_file"
mkdir "$scratch/files/serialize_data/$player_file"
status=0
"$driver" --data "$scratch/files" <<<$'state\nplay 2\nstate' >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -le 1 ] || fail "an unreadable player record ended the driver with $status: $(cat "$scratch/err")"
[ "$(wc -l <"$scratch/out")" -eq 3 ] || fail "not one reply for each command: $(cat "$scratch/out")"
! grep -q '^Usage:' "$scratch/err" || fail "an unreadable player record printed the usage text"
